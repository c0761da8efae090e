/*
 * Fills the test scene with a single design canvas that holds the test manager's layout.
 */
#include "app/test_scene.hpp"

#include "clerks/dormant_simulator/balance_simulator.hpp"
#include "core/view/screen_fitting.hpp"

namespace farshore {

void buildTestScene(Node& scene) {
  mount(scene, designCanvas(Element("Canvas")).with(testManager::build()));
}

}  // namespace farshore

#include "app/test_scene.hpp"

#include "clerks/dormant_simulator/balance_simulator.hpp"
#include "core/theme/metrics.hpp"
#include "core/view/screen_fitting.hpp"
#include "platform/ui/canvas.hpp"

namespace farshore {

void buildTestScene(Node& scene) {
  mount(scene, Element("Canvas")
                   .carrying<Canvas>(metrics::kDesignSize)
                   .carrying<canvasScalerCtrl>()
                   .with(testManager::build()));
}

}  // namespace farshore

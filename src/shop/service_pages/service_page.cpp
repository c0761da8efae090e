/*
 * Takes the page off the screen before it reports the answer.
 */
#include "shop/service_pages/service_page.hpp"

namespace farshore {

void ServicePage::close(bool answer) {
  hide();
  node().destroy();
  if (onClosed) onClosed(answer);
}

}  // namespace farshore

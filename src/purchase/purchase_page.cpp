#include "purchase/purchase_page.h"

#include "platform/forms.h"
#include "purchase/keyboard_window.h"
#include "purchase/weapons_window.h"
#include "shell/page_protocol.h"

namespace purchase {

void showPurchasePage() {
  // Placed together, so that on a small screen the keyboard window stays to
  // the right of the weapons window.
  platform::placeSideBySide(platform::instance<WeaponsWindow>(),
                            platform::instance<KeyboardWindow>());
  platform::showWindow<WeaponsWindow>();
  platform::showWindow<KeyboardWindow>();
}

void completePurchasePage() {
  shell::completePage(shell::MenuPage::Purchase, [] {
    platform::unloadWindow(platform::instance<WeaponsWindow>());
    platform::unloadWindow(platform::instance<KeyboardWindow>());
  });
}

}  // namespace purchase

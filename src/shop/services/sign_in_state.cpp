/*
 * Keeps the sign-in state as an integer in the preferences.
 */
#include "shop/services/sign_in_state.hpp"

#include "core/prelude.hpp"
#include "platform/host.hpp"
#include "platform/storage/preferences.hpp"

namespace farshore {

SignInState::State SignInState::GetState() {
  // The number is the enumerator's position, with Google as 3, so reordering State would change
  // what stored values mean.
  return static_cast<State>(host().preferences.getInt(SIGN_IN_STATE));
}

void SignInState::SetState(State state) {
  logInfo("<color=red>state</color>" + enumName(state));
  host().preferences.setInt(SIGN_IN_STATE, static_cast<int>(state));
}

}  // namespace farshore

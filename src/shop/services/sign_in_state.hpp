#pragma once

#include <boost/describe/enum.hpp>

namespace farshore {

// How the player last signed in, kept in the preferences. The game needs no account so far.
class SignInState {
 public:
  static constexpr const char* SIGN_IN_STATE = "sign_in_state";

  enum class State { Unknown, SignedOut, Anonymous, Google, EMail, Apple };
  BOOST_DESCRIBE_NESTED_ENUM(State, Unknown, SignedOut, Anonymous, Google, EMail, Apple)

  static State GetState();
  static void SetState(State state);
};

}  // namespace farshore

#pragma once

#include "core/hub/object_singleton.hpp"
#include "core/prelude.hpp"

namespace farshore {

class FireStoreCtrl;

// The launch checks. With a network and working app services it hands the launch on to the
// first-run pages or the save-data load; without, it closes the game.
class MyFirebaseManager final : public ObjectSingleton<MyFirebaseManager> {
 public:
  FireStoreCtrl* fireStoreControler = nullptr;
  bool login_InternetCheck = false;

  void load_GameData() const;

 protected:
  void onCreated() override;

 private:
  static void CheckGoogleServiceVersion();
  void KBZQ_Setup();
  static void fail_AuthSetup();
};

}  // namespace farshore

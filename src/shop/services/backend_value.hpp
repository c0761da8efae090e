#pragma once

#include <string>

namespace farshore {

// The value within a reply of the outside backend.
struct Vevur_realData {
  std::string key;
  std::string game_id;
  std::string uuid;
  std::string value;
  std::string nickname;
  std::string hash;
  std::string server_timestamp;
};

}  // namespace farshore

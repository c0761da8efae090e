#pragma once

// What an online backend would answer with.

#include <string>

#include "shop/services/backend_value.hpp"

namespace farshore {

struct class_VevurLoadDataForm {
  std::string code;
  std::string message;
  Vevur_realData value;
};

struct class_PostBoxMail {
  std::string mail_uid;
  std::string mail_message;
  std::string main_item_code;
  int mail_itemcount = 0;
  int mail_expire_sec = 0;
};

}  // namespace farshore

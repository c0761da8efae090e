#pragma once

#include <array>
#include "core/prelude.hpp"
#include "kingdom/data/store_record.hpp"
#include "kingdom/scenery/store_shape.hpp"

namespace farshore {

// A store as it stands in its street, with its clerks and the goods on sale.
class StorePicture {
 public:
  // It fills the room it is given; the building is `scale` times its size in the street.
  Element build(float scale);
  void show(class_StoreDataForm& store) const;

 private:
  Image* ground_ = nullptr;
  Image* building_ = nullptr;
  std::array<Image*, kStaffPerStore> clerks_{};
  Image* counter_ = nullptr;
  std::array<Image*, store_shape::kGoodCount> goods_{};
};

}  // namespace farshore

#pragma once

#include <utility>

#include "tables/store/for_each_macro.hpp"

// Declares a plain copy of one table row from its (type, field, Property) entries. Fields start
// at zero; each is read by Property() and written by Property(value).
#define FARSHORE_ROW_RECORD(Name, ...)                       \
  class Name {                                               \
    FARSHORE_FOR_EACH(FARSHORE_RECORD_FIELD, __VA_ARGS__)    \
   public:                                                   \
    FARSHORE_FOR_EACH(FARSHORE_RECORD_PROPERTY, __VA_ARGS__) \
  }

#define FARSHORE_RECORD_FIELD(Type, field, Property) Type field{};

#define FARSHORE_RECORD_PROPERTY(Type, field, Property) \
  const Type& Property() const { return field; }        \
  void Property(Type value) { (field) = std::move(value); }

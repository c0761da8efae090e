#pragma once

#include <vector>

#include "platform/ui/element.hpp"

namespace platform {

// The rows of a list, each carrying a `Row` component. Rows are made from a template when the pool
// runs short, and hidden rather than destroyed when they are given back.
template <class Row>
class RowPool {
 public:
  using Template = std::function<Element()>;

  // Called by the layout: `list` becomes the rows' parent.
  Element attach(Element list, Template rowTemplate) {
    list_ = &list.node();
    template_ = std::move(rowTemplate);
    return list;
  }

  Node& list() const { return *list_; }
  // The rows in use, in the order they were taken.
  const std::vector<Row*>& rows() const { return used_; }
  auto begin() const { return used_.begin(); }
  auto end() const { return used_.end(); }
  std::size_t size() const { return used_.size(); }
  Row& operator[](std::size_t index) const { return *used_.at(index); }

  // A shown row at the end of the list.
  Row& take() {
    if (idle_.empty()) {
      used_.push_back(&mount<Row>(*list_, template_()));
    } else {
      used_.push_back(idle_.back());
      idle_.pop_back();
      used_.back()->node().bringToFront();
    }
    Row& row = *used_.back();
    row.show();
    return row;
  }

  void giveBack(Row& row) {
    if (std::erase(used_, &row) == 0) return;
    idle_.push_back(&row);
    row.hide();
  }

  // Takes or gives back rows at the end until `count` are in use.
  void resize(std::size_t count) {
    while (used_.size() > count) giveBack(*used_.back());
    while (used_.size() < count) take();
  }

 private:
  Node* list_ = nullptr;
  Template template_;
  std::vector<Row*> used_;
  std::vector<Row*> idle_;
};

}  // namespace platform

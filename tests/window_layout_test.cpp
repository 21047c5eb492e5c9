// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

bool Overlap(const TComponent& a, const TComponent& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// Both window layers build from this table, so a slip in it shows on every platform: these
// are the properties the window's users rely on.
TEST(WindowLayout, ComponentsFitTheClientAreaWithoutOverlapping) {
  const TWindowLayout& window = MainWindowLayout();
  const auto components = MainWindowLayout().components;
  std::set<std::string> names;
  for (const TComponent& c : components) {
    EXPECT_TRUE(names.insert(c.name).second) << c.name << " twice";
    EXPECT_GE(c.left, 0) << c.name;
    EXPECT_GE(c.top, 0) << c.name;
    EXPECT_LE(c.left + c.width, window.clientWidth) << c.name;
    EXPECT_LE(c.top + c.height, window.clientHeight) << c.name;
    if (c.kind != TComponentKind::Image) {
      EXPECT_GE(c.left, 600) << c.name;
    }
    for (const TComponent& other : components) {
      if (&other < &c) {
        EXPECT_FALSE(Overlap(c, other)) << c.name << " and " << other.name;
      }
    }
  }
  EXPECT_EQ(components.size(), 1u + 13u + 18u + 27u + 3u);
}

// Tab walks the picture (whose keys turn the view), the draw button, the step buttons by
// number, the fields in the order the cycle reads them, then the working panel; no caption
// takes the focus.
TEST(WindowLayout, TabOrderIsButtonsThenFieldsInReadingOrder) {
  const std::vector<std::string> expected = {
      "Image1",  "Button1", "Button2", "Button3",  "Button4",   "Button5",  "Button6",
      "Button7", "Button8", "Button9", "Button10", "Button11",  "Button12", "Button13",
      "Edit7",   "Edit9",   "Edit10",  "Edit11",   "Edit12",    "Edit13",   "Edit14",
      "Edit15",  "Edit16",  "Edit17",  "Edit18",   "Edit19",    "Edit20",   "Edit21",
      "Edit22",  "Edit23",  "Edit24",  "Edit25",   "CheckBox1", "Button14", "Memo1"};
  std::vector<std::string> order(expected.size());
  for (const TComponent& c : MainWindowLayout().components) {
    if (c.tabOrder == kNoTabStop) {
      EXPECT_EQ(c.kind, TComponentKind::Label) << c.name;
      continue;
    }
    ASSERT_LT(static_cast<std::size_t>(c.tabOrder), order.size()) << c.name;
    EXPECT_TRUE(order[static_cast<std::size_t>(c.tabOrder)].empty()) << c.name;
    order[static_cast<std::size_t>(c.tabOrder)] = c.name;
  }
  EXPECT_EQ(order, expected);

  // Reading order is row by row, left to right: each field lies after the one before it.
  const TComponent* previous = nullptr;
  for (std::size_t i = 14; i < 14 + 18; ++i) {
    const TComponent* field = FindComponent(expected[i].c_str());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->kind, TComponentKind::Edit);
    EXPECT_STRNE(field->accessibleName, "") << field->name;
    if (previous != nullptr) {
      EXPECT_TRUE(field->top > previous->top ||
                  (field->top == previous->top && field->left > previous->left))
          << field->name;
    }
    previous = field;
  }
}

}  // namespace

#include "finder/filter_group.h"

#include <gtest/gtest.h>

#include <QSet>

#include <vector>

#include "finder/notebook_filters.h"
#include "finder/phone_filters.h"

namespace tarvelo {
namespace {

std::size_t IndexOf(const FilterGroupSpec& spec, const char* caption) {
  for (std::size_t i = 0; i < spec.boxes.size(); ++i) {
    if (QByteArrayView(spec.boxes[i].caption) == QByteArrayView(caption)) return i;
  }
  ADD_FAILURE() << "no box " << caption;
  return 0;
}

// After each click of a sequence: the group's condition and its toggle button's caption.
TEST(FilterGroupTest, ClicksSetTheConditionAndTheCaption) {
  struct Step {
    const char* click;
    const char* condition;
    const char* caption;  // nullptr: the group has no toggle button
  };
  struct Case {
    const char* name;
    const FilterGroupSpec& spec;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"cpu: i3, i5, then any",
       kNotebookGroups[kCpuGroup],
       {{"酷睿i3", "类cpu = '酷睿i3'", "酷睿i3"},
        {"酷睿i5", "类cpu = '酷睿i5'", "酷睿i5"},
        {"不限", "类cpu <> ''", "CPU 类型"}}},
      // The handler does not look at the box's state: a second click keeps the filter.
      {"price: the same box twice",
       kNotebookGroups[kPriceGroup],
       {{"6000元以上", "类价格 = '6000元以上'", "6000元以上"},
        {"6000元以上", "类价格 = '6000元以上'", "6000元以上"}}},
      {"brand: one of two similar names",
       kNotebookGroups[kBrandGroup],
       {{"联想ThinkPad", "品牌 = '联想ThinkPad'", "联想ThinkPad"},
        {"联想", "品牌 = '联想'", "联想"}}},
      {"size: a caption with a dot",
       kNotebookGroups[kSizeGroup],
       {{"13.3英寸", "类尺寸 = '13.3英寸'", "13.3英寸"}, {"不限", "类尺寸 <> ''", "尺寸大小"}}},
      // The price group tests 价格 until its 不限 is clicked, then 价格类.
      {"phone price: any switches the column",
       kPhoneGroups[kPhonePriceGroup],
       {{"不限", "价格类 <> ''", nullptr}, {"2000-2999", "价格类 = '2000-2999'", nullptr}}},
      // Only 不限 and Android act among the systems.
      {"phone system: the boxes without action",
       kPhoneGroups[kPhoneSystemGroup],
       {{"IOS", "系统类 <> ''", nullptr},
        {"Android", "系统类 = 'Android'", nullptr},
        {"Symbian", "系统类 = 'Android'", nullptr},
        {"不限", "系统类 <> ''", nullptr}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FilterGroup group(c.spec);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.click);
      group.Choose(IndexOf(c.spec, step.click));
      EXPECT_EQ(group.condition(), QString::fromUtf8(step.condition));
      if (step.caption) {
        EXPECT_EQ(group.buttonCaption(), QString::fromUtf8(step.caption));
      }
    }
  }
}

TEST(FilterGroupTest, EveryGroupOpensOnItsOpeningCondition) {
  EXPECT_EQ(FilterGroup(kNotebookGroups[kBrandGroup]).condition(), QStringLiteral("品牌 <> ''"));
  EXPECT_EQ(FilterGroup(kNotebookGroups[kCpuGroup]).buttonCaption(), QStringLiteral("CPU 类型"));
  EXPECT_EQ(FilterGroup(kPhoneGroups[kPhonePriceGroup]).condition(), QStringLiteral("价格 <> ''"));
}

// A click unchecks every other box of its group, "不限" and the boxes without action included;
// a box without action unchecks nothing.
TEST(FilterGroupTest, AClickUnchecksTheOtherBoxes) {
  const FilterGroupSpec& systems = kPhoneGroups[kPhoneSystemGroup];
  FilterGroup group(systems);
  const std::size_t android = IndexOf(systems, "Android");
  std::vector<std::size_t> others;
  for (std::size_t i = 0; i < systems.boxes.size(); ++i) {
    if (i != android) others.push_back(i);
  }
  EXPECT_EQ(group.Choose(android), others);
  EXPECT_TRUE(group.Choose(IndexOf(systems, "IOS")).empty());

  const FilterGroupSpec& graphics = kNotebookGroups[kGraphicsGroup];
  FilterGroup graphicsGroup(graphics);
  EXPECT_EQ(graphicsGroup.Choose(IndexOf(graphics, "独立显卡")), (std::vector<std::size_t>{0, 1}));
}

// The captions go into the statement as they stand, so none may end the quoted text; names and
// captions are unique within a window, and every group begins with its "不限" box.
TEST(FilterGroupTest, TheGroupTablesAreSafeToSpliceAndUnambiguous) {
  for (const auto& groups : {std::span<const FilterGroupSpec>(kNotebookGroups),
                             std::span<const FilterGroupSpec>(kPhoneGroups)}) {
    QSet<QString> names;
    for (const FilterGroupSpec& spec : groups) {
      SCOPED_TRACE(spec.groupBox);
      ASSERT_FALSE(spec.boxes.empty());
      EXPECT_EQ(QString::fromUtf8(spec.boxes[0].caption), QString::fromUtf8(kAnyCaption));
      QSet<QString> captions;
      for (const FilterBox& box : spec.boxes) {
        const QString caption = QString::fromUtf8(box.caption);
        EXPECT_FALSE(caption.contains(QLatin1Char('\''))) << box.name;
        EXPECT_FALSE(captions.contains(caption)) << box.name;
        EXPECT_FALSE(names.contains(QString::fromUtf8(box.name))) << box.name;
        captions.insert(caption);
        names.insert(QString::fromUtf8(box.name));
      }
    }
  }
}

}  // namespace
}  // namespace tarvelo

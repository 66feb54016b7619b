// The choices a design stores by their text (the preset style, the edition,
// the scene) read the same whichever name they are given by: the stored text,
// or the English name in any language. Every other text stays as it is.
#include "compose/settingsjson.h"
#include "compose/storedvalues.h"
#include "presets/presetstyle.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

TEST(StoredValues, EachNameReadsAsTheStoredTextOfItsOwnField)
{
    struct Case {
        const char *field;
        QString text;
        QString stored;
    } cases[] = {
        {"cbb1", "天猫版", "天猫版"},
        {"cbb1", "Tmall", "天猫版"},
        {"cbb1", "Basic", "基础版"},
        {"cbb1", "Professional", "专业版"},
        {"cbb2", "Shop sign", "店招"},
        {"cbb2", "Custom area", "自定义"},
        {"cbbsousuostyle", "Blue - Tech", "蓝色-科技"},
        {"cbbsousuostyle", "No pictures", "无图片"},
        {"cbbsousuostyle", "Choose a preset style", "选择默认样式"},
        // Only exact names, and only the field's own.
        {"cbb1", "tmall", "tmall"},
        {"cbb1", " Tmall", " Tmall"},
        {"cbb2", "Tmall", "Tmall"},
        {"cbb1", "首页", "首页"},
        {"cbbsousuostyle", "我的样式", "我的样式"},
        {"cbbfont", "Basic", "Basic"},
        {"cbb1", "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(storedValue(QString::fromLatin1(c.field), c.text), c.stored)
            << c.field << " " << c.text.toStdString();
}

TEST(StoredValues, TheListsAreTheOnesTheDesignAndTheStoreUse)
{
    EXPECT_EQ(shopTypeItems(), QStringList({"专业版", "天猫版", "基础版"}));
    EXPECT_EQ(sceneItems(), QStringList({"店招", "自定义"}));
    const QStringList presets = storedItems(u"cbbsousuostyle");
    ASSERT_EQ(presets.size(), qsizetype(presetStyles().size()));
    for (size_t i = 0; i < presetStyles().size(); ++i)
        EXPECT_EQ(presetStyles()[i].caption, presets.at(qsizetype(i)));
    EXPECT_FALSE(presets.contains(SearchBoxSettings {}.cbbsousuostyle));   // the prompt is no preset
    EXPECT_TRUE(storedItems(u"cbbfont").isEmpty());

    // Without a catalogue each is shown as it is stored; texts of the
    // seller's own stay as they are.
    for (const QString &stored : presets + shopTypeItems() + sceneItems())
        EXPECT_EQ(displayName(stored), stored);
    EXPECT_EQ(displayName(QStringLiteral("我的样式")), QStringLiteral("我的样式"));

    // A shipped style is found by its English name too, as the stored one.
    EXPECT_EQ(shippedStylePosition(QStringLiteral("Blue - Tech")), 4);
    EXPECT_EQ(shippedStylePosition(QStringLiteral("蓝色-科技")), 4);
    EXPECT_EQ(shippedStylePosition(QStringLiteral("Tmall")), -1);
}

TEST(StoredValues, ADesignFileWithEnglishNamesReadsAsTheStoredTexts)
{
    const SearchBoxSettings read = settingsFromJson(
        R"({"cbbsousuostyle": "Red - Hot", "cbb1": "Tmall", "cbb2": "Custom area", "edtanniuzi": "Tmall"})");
    EXPECT_EQ(read.cbbsousuostyle, QStringLiteral("红色-火爆"));
    EXPECT_EQ(read.cbb1, QStringLiteral("天猫版"));
    EXPECT_EQ(read.cbb2, QStringLiteral("自定义"));
    EXPECT_EQ(read.edtanniuzi, QStringLiteral("Tmall"));   // not a stored choice: as written

    // Saved again it holds the stored texts, as a design saved in Chinese does.
    SearchBoxSettings chinese;
    chinese.cbbsousuostyle = QStringLiteral("红色-火爆");
    chinese.cbb1 = QStringLiteral("天猫版");
    chinese.cbb2 = QStringLiteral("自定义");
    chinese.edtanniuzi = QStringLiteral("Tmall");
    EXPECT_EQ(settingsToJson(read), settingsToJson(chinese));

    // Texts that name nothing are kept as written: the extraction reports them.
    const SearchBoxSettings other = settingsFromJson(R"({"cbb1": "tmall", "cbb2": "首页"})");
    EXPECT_EQ(other.cbb1, QStringLiteral("tmall"));
    EXPECT_EQ(other.cbb2, QStringLiteral("首页"));
}

}   // namespace

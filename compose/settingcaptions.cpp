/*
 * Maps a setting's key to the caption the window shows for it, translated into the program's
 * language on each call. One fixed table pairs each captioned key with its caption's source text.
 * QT_TRANSLATE_NOOP marks that text for the translation tools but leaves the table holding the
 * untranslated string. settingCaption scans the table in order and translates the match under the
 * same "SettingCaption" context.
 */
#include "compose/settingcaptions.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// One captioned field. Both pointers refer to string literals, so the table owns nothing and needs
// no cleanup.
struct SettingCaption {
    const char *key;
    const char *caption;   // the label's text without its colon, as the window shows it
};

// In the window's order. Fields of different groups may share a caption: the
// text input, the submit button and the extra button each have a 背景色.
const SettingCaption Captions[] = {
    {"edtshop", QT_TRANSLATE_NOOP("SettingCaption", "店铺地址")},
    {"edttop", QT_TRANSLATE_NOOP("SettingCaption", "距顶")},
    {"edtleft", QT_TRANSLATE_NOOP("SettingCaption", "距左")},
    {"edtwenbenbgs", QT_TRANSLATE_NOOP("SettingCaption", "背景色")},
    {"edtwenbenzs", QT_TRANSLATE_NOOP("SettingCaption", "文字色")},
    {"edtanniubgs", QT_TRANSLATE_NOOP("SettingCaption", "背景色")},
    {"edtanniuwzs", QT_TRANSLATE_NOOP("SettingCaption", "文字色")},
    {"cbbxiankuan", QT_TRANSLATE_NOOP("SettingCaption", "边线宽")},
    {"edtsousuogao", QT_TRANSLATE_NOOP("SettingCaption", "高度")},
    {"cbbfontsize", QT_TRANSLATE_NOOP("SettingCaption", "字号")},
    {"edtrecise", QT_TRANSLATE_NOOP("SettingCaption", "热词色")},
    {"cbbfont", QT_TRANSLATE_NOOP("SettingCaption", "字体")},
    {"cbbsousuostyle", QT_TRANSLATE_NOOP("SettingCaption", "默认样式")},
    {"edtwenbenkuan", QT_TRANSLATE_NOOP("SettingCaption", "宽度")},
    {"edtwenbenzi", QT_TRANSLATE_NOOP("SettingCaption", "关键字")},
    {"edtwenbenbg", QT_TRANSLATE_NOOP("SettingCaption", "自定义背景图")},
    {"edtzuosuojin", QT_TRANSLATE_NOOP("SettingCaption", "左缩进")},
    {"edtanniukuan", QT_TRANSLATE_NOOP("SettingCaption", "宽度")},
    {"edtanniuzi", QT_TRANSLATE_NOOP("SettingCaption", "文字")},
    {"edtanniubg", QT_TRANSLATE_NOOP("SettingCaption", "自定义背景图")},
    {"mmoreci", QT_TRANSLATE_NOOP("SettingCaption", "热词")},
    {"edtshoucangbgs", QT_TRANSLATE_NOOP("SettingCaption", "背景色")},
    {"edtshoucangwzs", QT_TRANSLATE_NOOP("SettingCaption", "文字色")},
    {"edtshoucangbg", QT_TRANSLATE_NOOP("SettingCaption", "自定义背景图")},
    {"edtshoucangzi", QT_TRANSLATE_NOOP("SettingCaption", "默认")},
    {"edtshoucangkuan", QT_TRANSLATE_NOOP("SettingCaption", "宽度")},
    {"edtchaolianjie", QT_TRANSLATE_NOOP("SettingCaption", "超级链接")},
    {"edtzdykuan", QT_TRANSLATE_NOOP("SettingCaption", "宽度")},
    {"edtzdygao", QT_TRANSLATE_NOOP("SettingCaption", "高度")},
    {"cbb1", QT_TRANSLATE_NOOP("SettingCaption", "店铺类型")},
    {"cbb2", QT_TRANSLATE_NOOP("SettingCaption", "应用场景")},
    {"mmozidingyi", QT_TRANSLATE_NOOP("SettingCaption", "自定义代码")},
};

}   // namespace

// A linear scan over the table's thirty-two entries. Each key appears once, so the first match is
// the only match.
QString settingCaption(const QString &key)
{
    for (const SettingCaption &c : Captions)
        if (key == QLatin1String(c.key))
            return QCoreApplication::translate("SettingCaption", c.caption);
    // A null QString, which also tests as empty. Callers can check isEmpty() to tell that no
    // captioned field has this key.
    return QString();
}

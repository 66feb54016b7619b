#pragma once

#include <QString>
#include <QStringList>

#include <span>

// The seller's design settings: one field per settings control of the main
// window, named after it. Memo texts are their lines joined with CR LF.
// A new record holds the defaults that every start of the program shows.
//
// What each setting holds (sizes in CSS pixels):
//   edtshop          shop address; the form and the hot-word links search there
//   edttop           how far the search box sits down from the custom area's top
//   edtleft          how far the search box sits right from the custom area's left edge
//   edtwenbenbgs     text input: background colour
//   edtwenbenzs      text input: text colour
//   edtanniubgs      submit button: background colour, also the border colour of both inputs
//   edtanniuwzs      submit button: text colour
//   cbbxiankuan      border width of the inputs
//   edtsousuogao     search-box height
//   cbbfontsize      font size of the inputs
//   edtrecise        colour of the hot-word links
//   cbbfont          font family of the inputs and the hot-word links
//   cbbsousuostyle   caption of the chosen preset style
//   edtwenbenkuan    text-input width, its left indent included
//   edtwenbenzi      keyword that the text input shows at first
//   edtwenbenbg      text input: background image address
//   edtzuosuojin     left indent of the text inside the text input
//   edtanniukuan     submit-button width
//   edtanniuzi       submit-button caption
//   edtanniubg       submit button: background image address
//   rb1              hot words above the inputs (tested first)
//   rb2              hot words below the inputs; with neither, they are left out
//   mmoreci          the hot words, separated by the full-width comma "，"
//   chk2             whether the extra link button is shown
//   edtshoucangbgs   extra button: background colour, also its border colour
//   edtshoucangwzs   extra button: text colour
//   edtshoucangbg    extra button: background image address
//   edtshoucangzi    extra-button caption
//   edtshoucangkuan  extra-button width
//   edtchaolianjie   the address that the extra button opens
//   edtzdykuan       custom-area width
//   edtzdygao        custom-area height
//   cbb1             shop edition, for copying the code: 专业版, 天猫版 or 基础版
//   cbb2             where the code goes, for copying it: 店招 (shop sign) or 自定义 (custom area)
//   mmozidingyi      the seller's own custom HTML, shown in the custom area
struct SearchBoxSettings {
    // Top bar
    QString edtshop = QStringLiteral("http://brellum.taobao.com");
    QString edttop = QStringLiteral("0");
    QString edtleft = QStringLiteral("0");

    // Colours
    QString edtwenbenbgs = QStringLiteral("#fff");
    QString edtwenbenzs = QStringLiteral("#999");
    QString edtanniubgs = QStringLiteral("#333");
    QString edtanniuwzs = QStringLiteral("#fff");
    QString cbbxiankuan = QStringLiteral("1");
    QString edtsousuogao = QStringLiteral("40");
    QString cbbfontsize = QStringLiteral("14");
    QString edtrecise = QStringLiteral("#000");
    QString cbbfont = QStringLiteral("simsong");

    // Search box
    QString cbbsousuostyle = QStringLiteral("选择默认样式");
    QString edtwenbenkuan = QStringLiteral("200");
    QString edtwenbenzi = QStringLiteral("Brellum");
    QString edtwenbenbg = QStringLiteral("none");
    QString edtzuosuojin = QStringLiteral("10");
    QString edtanniukuan = QStringLiteral("70");
    QString edtanniuzi = QStringLiteral("搜索");
    QString edtanniubg = QStringLiteral("none");

    // Hot words and the extra button
    bool rb1 = false;
    bool rb2 = false;
    QString mmoreci = QStringLiteral("热搜词：，双击清空，Brellum，Tarvisk\r\n");
    bool chk2 = false;
    QString edtshoucangbgs = QStringLiteral("#333");
    QString edtshoucangwzs = QStringLiteral("#fff");
    QString edtshoucangbg = QStringLiteral("none");
    QString edtshoucangzi = QStringLiteral("清仓热卖");
    QString edtshoucangkuan = QStringLiteral("80");
    QString edtchaolianjie = QStringLiteral("#");

    // Custom area
    QString edtzdykuan = QStringLiteral("950");
    QString edtzdygao = QStringLiteral("150");
    QString cbb1 = QStringLiteral("专业版");
    QString cbb2 = QStringLiteral("店招");
    QString mmozidingyi = QStringLiteral("双击清空，放置自定义html代码，图片代码……\r\n");

    bool operator==(const SearchBoxSettings &) const = default;
};

// Whether two setting texts are the same: at once when they share their data,
// as a text handed on unchanged does.
bool sameText(const QString &a, const QString &b);

// The fields by name, in the order of the window, so that every place that
// moves settings in or out (the window, the settings file) walks one table.
struct TextSettingField {
    const char *name;
    QString SearchBoxSettings::*member;
    bool memo = false;   // a text of several lines, its breaks CR LF (withMemoBreaks)
};
struct FlagSettingField {
    const char *name;
    bool SearchBoxSettings::*member;
};

std::span<const TextSettingField> textSettingFields();
std::span<const FlagSettingField> flagSettingFields();

// A field of the table by its name, or nullptr when no field has that name.
const TextSettingField *textSettingField(QStringView name);
const FlagSettingField *flagSettingField(QStringView name);

// The design as the window shows it: the memos' line breaks are CR LF (a
// memo holds nothing else), and with both radio buttons set the hot words go
// above, as the composer reads them, so rb2 is off. The code is the same.
SearchBoxSettings asShown(SearchBoxSettings settings);

// The items of the two drop-downs that are read by the position of their text:
// the shop type cbb1 (professional, Tmall, basic) and the scene cbb2 (the shop
// sign, another custom area), as a design stores them (storedvalues.h). A
// text that is no item has no position (-1).
QStringList shopTypeItems();
QStringList sceneItems();

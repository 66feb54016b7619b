#pragma once

#include <QString>

#include <span>

// The seller's design settings: one field per settings control of the main
// window, named after it. Memo texts are their lines joined with CR LF.
// A new record holds the defaults that every start of the program shows.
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

// The fields by name, in the order of the window, so that every place that
// moves settings in or out (the window, the settings file) walks one table.
struct TextSettingField {
    const char *name;
    QString SearchBoxSettings::*member;
};
struct FlagSettingField {
    const char *name;
    bool SearchBoxSettings::*member;
};

std::span<const TextSettingField> textSettingFields();
std::span<const FlagSettingField> flagSettingFields();

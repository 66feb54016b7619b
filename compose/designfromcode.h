#pragma once

#include "base/errors.h"
#include "compose/searchboxsettings.h"

#include <QString>

// Brings a search box that already lives in a shop back into a design: the
// code the seller copies out of the shop's custom-code area becomes the
// design whose code it is.
//
// It reads:
// - the code that composeSearchBoxCode writes, for every design: composing
//   the design read gives that code again, byte for byte;
// - that code wrapped as a full-width banner for any edition (what 提取
//   copies for the scene 自定义, or what the banner converter gives for it):
//   the scene becomes 自定义 and cbb1 the banner's edition; the custom area
//   keeps the width and height that the code inside the banner has;
// - the older markup that earlier versions of this program wrote and that
//   shops still carry: the text input with "padding-left", the submit button
//   and the extra button without their top alignment, the extra button as an
//   input inside its link, the overlay edtsousuogao + 40 high, with setting
//   texts and hot words as typed or with quotes as &quot; and encoded hot
//   words. Composing the design read gives today's code for the same box.
// Line breaks may be CR LF, LF or CR, and blanks may stand around the code.
// The text ends at its first NUL, as the code's line list reads text.
//
// What comes back: every setting the code carries, as the code writes it
// (attribute texts with &quot; read as a quote); edtwenbenkuan and edttop,
// which the code holds only inside computed numbers, as the numbers that give
// those again; the hot words that the links search for, written into mmoreci
// (hotWordMemo); rb1 or rb2 by where the hot words stand; chk2 and the extra
// button's settings; the custom HTML with CR LF breaks. What the code does not
// carry (the hot words and their colour when none are shown, the extra
// button's settings when it is off, the preset caption, and the scene and
// edition of code that is not a banner) keeps the values of a new design.
//
// Throws NotSearchBoxCodeError for any other text, naming the line and what
// the code has there instead.
SearchBoxSettings designFromCode(const QString &code);

// The text is not a search-box code: `line` (from 1) is where it first leaves
// every form of the code, and `expected` says what the code has there, e.g.
// "'</form>'" or "a whole number" (in the catalogue's language).
class NotSearchBoxCodeError : public AppError {
public:
    NotSearchBoxCodeError(int line, const QString &expected);
    int line() const { return m_line; }
    const QString &expected() const { return m_expected; }

private:
    int m_line;
    QString m_expected;
};

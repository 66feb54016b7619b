// The banner converter: it fails only with the conversion error naming the
// seller's width, or with the size error of a width, height or converted
// height of no size naming that size's text, and any banner it makes holds
// the code unchanged at its heart.

#include "banner/bannerconverter.h"
#include "base/errors.h"
#include "fuzz/fuzzsupport.h"

#include <optional>

namespace {

constexpr std::optional<ShopEdition> Editions[] = {
    std::nullopt, ShopEdition::Professional, ShopEdition::Tmall, ShopEdition::Basic};

}   // namespace

// Records: edition and separator, then width, height, converted height, code
// and the previous output; a missing record keeps the field's default.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QList<QByteArray> records = fuzzRecords(data, size);
    const QByteArray &head = records.front();
    BannerInputs in;
    in.edition = Editions[head.isEmpty() ? 0 : std::uint8_t(head[0]) % std::size(Editions)];
    const QChar separator = head.size() > 1 && (head[1] & 1) ? QChar(u',') : QChar(u'.');
    QString *fields[] = {&in.width, &in.height, &in.convertedHeight, &in.code, &in.previousOutput};
    for (qsizetype r = 1; r < records.size() && r <= qsizetype(std::size(fields)); ++r)
        *fields[r - 1] = QString::fromUtf8(records[r]);

    QString banner;
    try {
        banner = convertToBanner(in, separator);
    } catch (const SizeError &e) {
        const QString text = e.name() == QLatin1String(SizeNames::Width)  ? in.width
                           : e.name() == QLatin1String(SizeNames::Height) ? in.height
                                                                          : in.convertedHeight;
        FUZZ_CHECK(e.message() == e.name() + QLatin1String(": '") + text + QLatin1String("' is not a positive size"));
        return 0;
    } catch (const ConversionError &e) {
        FUZZ_CHECK(
            e.message() == QLatin1Char('\'') + in.width + QLatin1String("' is not a valid floating point value"));
        return 0;
    }
    if (!in.edition) {
        FUZZ_CHECK(banner == in.previousOutput);
        return 0;
    }
    FUZZ_CHECK(banner.endsWith(in.code + QLatin1String("</div></div></div>")));
    return 0;
}

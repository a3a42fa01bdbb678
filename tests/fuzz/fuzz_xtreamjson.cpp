#include "core/apiresponse.h"
#include "core/category.h"
#include "core/jsonerror.h"
#include "core/livestream.h"
#include "core/seriesstream.h"
#include "core/valueconverters.h"
#include "core/vodstream.h"
#include "xtream/seriesdetailsplan.h"
#include "xtream/xtreamerror.h"

#include <cstddef>
#include <cstdint>

// One tolerant reader of a server answer, chosen at build time (ORVINA_FUZZ_<reader>). A reader may
// refuse an answer with its own error type; anything else (a crash, another exception, a sanitizer
// report) is a fault.
namespace {
const QString kPlaylist = QStringLiteral("fuzz");

void read(const QByteArray &text) {
#if defined(ORVINA_FUZZ_account)
    (void)ApiResponse::fromJsonText(text, kPlaylist);
#elif defined(ORVINA_FUZZ_categories)
    (void)Category::listFromJson(text, kPlaylist, CategoryType::live);
#elif defined(ORVINA_FUZZ_live)
    (void)LiveStream::listFromJson(text, kPlaylist);
#elif defined(ORVINA_FUZZ_films)
    (void)VodStream::listFromJson(text, kPlaylist);
#elif defined(ORVINA_FUZZ_series)
    (void)SeriesStream::listFromJson(text, kPlaylist);
#elif defined(ORVINA_FUZZ_seriesdetails)
    (void)planSeriesDetails(text, QStringLiteral("1"), kPlaylist);
#elif defined(ORVINA_FUZZ_filmdetails)
    simdjson::dom::parser parser;
    const simdjson::dom::element root = parseJson(parser, text);
    if (root.type() == simdjson::dom::element_type::OBJECT)
        (void)jsonToVariant(root);
#else
#error "ORVINA_FUZZ_<reader> names the reader to fuzz"
#endif
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    try {
        read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const JsonError &) {
    } catch (const XtreamError &) {
    }
    return 0;
}

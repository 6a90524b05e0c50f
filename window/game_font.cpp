#include "game_font.h"

#include <QStringList>

#include "layout_table.h"

namespace {
QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

QFont gameFont() {
    QFont font(qText(layout::kFontFamily), layout::kFontPointSize);
    font.setFamilies({qText(layout::kFontFamily), qText(layout::kFallbackFontFamily)});
    return font;
}

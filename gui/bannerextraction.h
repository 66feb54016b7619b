#pragma once

#include "banner/extraction.h"

#include <QString>

#include <optional>

class QWidget;

// "提取": puts the composed code on the clipboard, unchanged for the shop sign
// or converted into a full-width banner for the shop's edition in a custom
// area (no edition: the converter's initial one, professional), then
// confirms. With no scene nothing is copied, and the seller is asked to
// choose one. Raises the converter's conversion error, leaving the clipboard
// as it was.
void extractCode(QWidget *mainWindow, const QString &code, std::optional<ExtractionScene> scene,
    std::optional<ShopEdition> edition, const QString &width, const QString &height);

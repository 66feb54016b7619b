/*
 * Builds a 950-pixel div of floated product cards, each linking an item id with an inline image,
 * Chinese text and a price.
 */
#pragma once

#include <QString>

// A shop sign with a product grid, about `bytes` of UTF-8, as sellers paste it.
inline QString shopSign(qsizetype bytes)
{
    QString html = QStringLiteral("<div style=\"width:950px\">\n");
    // Stops once the products' UTF-8 size reaches bytes, so it may overshoot by part of one
    // product; a size of zero or less gives only the wrapper.
    for (int item = 0, size = 0; size < bytes; ++item) {
        const QString product = QStringLiteral(
            "<div style=\"float:left;width:230px;margin:4px\"><a href=\"https://shop.example/item?id=%1\">"
            "<img src=\"data:image/gif;base64,R0lGODlhAQABAAAAACw=\" width=\"220\" height=\"220\" alt=\"\">"
            "<p>新款 %1 号 <b>限时</b> 特价 包邮 热卖中</p><span style=\"color:#f40\">¥%2.00</span></a></div>\n")
                                    .arg(item)
                                    .arg(99 + item % 300);
        html += product;
        size += product.toUtf8().size();
    }
    return html + QStringLiteral("</div>\n");
}

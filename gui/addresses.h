#pragma once

#include <QString>

// Every address the program hands to the shell or to a browser view, in one
// table. Where the maker has no page of its own, the address is the how-to
// page that ships beside the program, so no command opens a dead address.
namespace Addresses {

// The start page of the preview and "官方网站": the bundled how-to page.
QString homePage();
// "检测更新".
QString updatePage();
// "淘宝网店": the example shop, the same as the shop address's default.
QString shop();
// "使用教程".
QString tutorialVideo();
// "自学教程": the download page, and its access code.
QString tutorialDownload();
inline const QString TutorialAccessCode = QStringLiteral("t7k2");
// "下载" beside the preset chooser.
QString materialsDownload();
// "进入空间": the marketplace's image-space manager page.
QString imageSpace();

}   // namespace Addresses

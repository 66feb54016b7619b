// The style gallery with the real browser engine: pictures of the shipped
// and the seller's own styles, drawn in the background and kept in the
// working directory; choosing a style in it against loading the preset; the
// seller's own styles saved, renamed, deleted, exported and imported through
// the dialogs; a broken styles.db.
#include "compose/searchboxstyle.h"
#include "compose/stylefile.h"
#include "gui/gallery/stylegallery.h"
#include "gui/gallery/stylepicturecache.h"
#include "gui/gallery/stylesample.h"
#include "gui/qttranslations.h"
#include "gui/tfrmsearch.h"
#include "presets/presetstore.h"
#include "presets/userstylestore.h"
#include "tests/support/children.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/shown.h"
#include "tests/support/translators.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

// A design in failure messages: its fields in the window's order.
void PrintTo(const SearchBoxSettings &design, std::ostream *os)
{
    for (const TextSettingField &f : textSettingFields())
        *os << "\n  " << f.name << ": " << (design.*(f.member)).toStdString();
    for (const FlagSettingField &f : flagSettingFields())
        *os << "\n  " << f.name << ": " << (design.*(f.member) ? "true" : "false");
}

namespace {

constexpr int PictureTimeLimit = 120000;   // milliseconds for a gallery's pictures

QStringList shippedNames()
{
    QStringList names;
    for (const PresetStyle &style : presetStyles())
        names << style.caption;
    return names;
}

// Whether the picture shows something: more than one colour.
bool showsSomething(const QImage &picture)
{
    if (picture.isNull())
        return false;
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

// A design of the seller's: every style field away from the defaults' look.
SearchBoxSettings redOnWhiteDesign()
{
    SearchBoxSettings design;
    design.edtwenbenbgs = QStringLiteral("#fee");
    design.edtwenbenzs = QStringLiteral("#c00");
    design.edtanniubgs = QStringLiteral("#c00");
    design.edtanniuwzs = QStringLiteral("#ff0");
    design.cbbxiankuan = QStringLiteral("3");
    design.edtsousuogao = QStringLiteral("30");
    design.edtwenbenkuan = QStringLiteral("150");
    design.edtanniuzi = QStringLiteral("找");
    design.rb2 = true;
    return design;
}

class Gallery : public ::testing::Test {
protected:
    void TearDown() override
    {
        gallery.reset();
        window.reset();
        removeInstalledTranslators();
    }

    StyleGallery &openGallery(const SearchBoxSettings &design = {})
    {
        gallery = std::make_unique<StyleGallery>(design);
        gallery->show();
        return *gallery;
    }
    // Runs the event loop until the pictures are done. (QTest::qWaitFor
    // sleeps between its turns, which slows the engine's every step.)
    void waitForPictures()
    {
        QSignalSpy finished(gallery.get(), &StyleGallery::picturesFinished);
        QElapsedTimer waited;
        waited.start();
        while (!gallery->picturesDone() && waited.elapsed() < PictureTimeLimit)
            finished.wait(PictureTimeLimit);
        ASSERT_TRUE(gallery->picturesDone());
    }
    template<typename T = QWidget> T *galleryChild(const char *name) { return childOf<T>(gallery.get(), name); }
    QListWidget *list() { return galleryChild<QListWidget>("lstStyles"); }
    void select(const QString &name)
    {
        const auto found = list()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list()->setCurrentItem(found.first());
    }
    QStringList ownNames() { return UserStyleStore(work.file(QStringLiteral("styles.db"))).names(); }
    QStringList cachedPictures() const
    {
        return QDir(work.file(QStringLiteral("gallery-cache"))).entryList({QStringLiteral("*.png")}, QDir::Files);
    }

    // The gallery the main window opened over itself.
    StyleGallery *windowGallery() const { return window->findChild<StyleGallery *>(); }
    // Opens the window's gallery, moves to the style at the row with the
    // arrow keys and chooses it with Enter.
    void chooseInWindowGallery(int row)
    {
        childOf<QPushButton>(window.get(), "btnStyleGallery")->click();
        StyleGallery *opened = windowGallery();
        ASSERT_NE(opened, nullptr);
        auto *styles = childOf<QListWidget>(opened, "lstStyles");
        QTest::keyClick(styles, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(styles, Qt::Key_Right);
        QTest::keyClick(styles, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return windowGallery() == nullptr; }, 5000));   // closed and gone
    }

    ScriptedDialogs dialogs;
    WorkDir work;
    std::unique_ptr<StyleGallery> gallery;
    std::unique_ptr<Tfrmsearch> window;
};

TEST_F(Gallery, ShipsEightDistinctPicturesAndKeepsThemForTheNextGallery)
{
    openGallery();
    EXPECT_EQ(gallery->styleNames(), shippedNames());
    waitForPictures();
    EXPECT_EQ(gallery->picturesDrawn(), 8);
    QList<QImage> pictures;
    for (const QString &name : shippedNames()) {
        const QImage picture = gallery->pictureOf(name);
        EXPECT_TRUE(showsSomething(picture)) << name.toStdString();
        for (const QImage &other : pictures)
            EXPECT_NE(picture, other) << name.toStdString();
        pictures << picture;
    }
    // The picture is the box alone: 红色-火爆's input of 220 and button of
    // 70 pixels, 34 high with the border off.
    EXPECT_EQ(gallery->pictureOf(QStringLiteral("红色-火爆")).size() / gallery->devicePixelRatioF(), QSize(290, 34));
    EXPECT_EQ(cachedPictures().size(), 8);
    EXPECT_TRUE(dialogs.messages.empty());

    // The next gallery over the same design draws nothing: every picture is
    // there at once.
    gallery.reset();
    openGallery();
    EXPECT_TRUE(gallery->picturesDone());
    for (int i = 0; i < pictures.size(); ++i)
        EXPECT_EQ(gallery->pictureOf(shippedNames()[i]), pictures[i]) << i;
    EXPECT_EQ(gallery->picturesDrawn(), 0);
    // The chosen tile shows the style in its own colours, not tinted with the
    // selection's.
    const QIcon tile = list()->item(0)->icon();
    EXPECT_EQ(tile.pixmap(list()->iconSize(), QIcon::Selected).toImage(),
        tile.pixmap(list()->iconSize(), QIcon::Normal).toImage());

    // Another size of the design draws its own pictures; a style that cannot
    // be composed (a size that is no number) shows its name alone.
    gallery.reset();
    SearchBoxSettings narrow;
    narrow.edtzdykuan = QStringLiteral("200");   // the button wraps below the input
    openGallery(narrow);
    waitForPictures();
    EXPECT_EQ(gallery->picturesDrawn(), 8);
    EXPECT_NE(gallery->pictureOf(QStringLiteral("红色-火爆")), pictures[0]);

    gallery.reset();
    SearchBoxSettings unfinished;
    unfinished.edtzdygao = QStringLiteral("15x");
    openGallery(unfinished);
    EXPECT_TRUE(gallery->picturesDone());
    EXPECT_TRUE(gallery->pictureOf(QStringLiteral("红色-火爆")).isNull());
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("红色-火爆"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Gallery, ChoosingAStyleEqualsLoadingThePresetAsOneStep)
{
    // One window loads each preset from the chooser, the other chooses it in
    // the gallery, each over the same design of the seller's.
    auto loaded = std::make_unique<Tfrmsearch>();
    window = std::make_unique<Tfrmsearch>();
    loaded->model().apply(redOnWhiteDesign());
    window->model().apply(redOnWhiteDesign());
    QCoreApplication::processEvents();   // the design's step is recorded
    window->history()->clear();
    auto *chooser = childOf<QComboBox>(loaded.get(), "cbbsousuostyle");
    for (int position : {7, 0, 1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(position);
        chooser->setCurrentIndex(position);
        const SearchBoxSettings before = shownDesign(window.get());
        const int steps = window->history()->count();
        chooseInWindowGallery(position);
        EXPECT_EQ(shownDesign(window.get()), shownDesign(loaded.get()));
        EXPECT_EQ(shownDesign(window.get()).cbbsousuostyle, shippedNames()[position]);
        EXPECT_EQ(window->history()->count(), steps + 1);
        if (position == 7) {
            window->history()->undo();
            EXPECT_EQ(shownDesign(window.get()), before);
            window->history()->redo();
        }
    }
    // Alt+G opens the gallery from the window; Escape closes it and changes
    // nothing.
    const SearchBoxSettings before = shownDesign(window.get());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowGallery() != nullptr; }, 5000));   // the button's click
    QTest::keyClick(childOf<QListWidget>(windowGallery(), "lstStyles"), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowGallery() == nullptr; }, 5000));
    EXPECT_EQ(shownDesign(window.get()), before);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Gallery, AStyleSavedFromTheWindowShowsAfterARestartAndIsDrawnAgainWhenChanged)
{
    window = std::make_unique<Tfrmsearch>();
    window->model().apply(redOnWhiteDesign());
    dialogs.textAnswers = {QStringLiteral("红底白字")};
    childOf<QAction>(window.get(), "actSaveStyle")->trigger();
    EXPECT_EQ(ownNames(), QStringList {QStringLiteral("红底白字")});
    EXPECT_EQ(dialogs.textInitials, QStringList {QString()});

    openGallery(shownDesign(window.get()));
    EXPECT_EQ(gallery->styleNames(), shippedNames() << QStringLiteral("红底白字"));
    waitForPictures();
    const QImage saved = gallery->pictureOf(QStringLiteral("红底白字"));
    EXPECT_TRUE(showsSomething(saved));

    // A restart: a new window and gallery over the same styles.db. Choosing
    // the style applies its fields and keeps the design's own.
    gallery.reset();
    window = std::make_unique<Tfrmsearch>();
    SearchBoxSettings shop;
    shop.edtshop = QStringLiteral("http://another.taobao.com");
    shop.mmoreci = QStringLiteral("春装，夏装\r\n");
    shop.rb2 = true;
    window->model().apply(shop);
    chooseInWindowGallery(8);
    EXPECT_EQ(shownDesign(window.get()), withStyle(shop, {QStringLiteral("红底白字"), styleOf(redOnWhiteDesign())}));

    // Saving under the name again asks first; 否 keeps the style, 是 replaces
    // it, and the changed style is drawn again.
    SearchBoxSettings changed = shownDesign(window.get());
    changed.edtanniubgs = QStringLiteral("#06c");
    window->model().apply(changed);
    dialogs.clear();
    dialogs.textAnswers = {QStringLiteral("红底白字"), QStringLiteral("红底白字")};
    dialogs.yesNoAnswers = {false, true};
    childOf<QAction>(window.get(), "actSaveStyle")->trigger();
    EXPECT_EQ(*UserStyleStore(work.file(QStringLiteral("styles.db"))).load(QStringLiteral("红底白字")),
        styleOf(redOnWhiteDesign()));
    childOf<QAction>(window.get(), "actSaveStyle")->trigger();
    EXPECT_EQ(dialogs.events, (QStringList {"text:样式名称：", "ask:已有名为“红底白字”的样式。要替换它吗？",
                                  "text:样式名称：", "ask:已有名为“红底白字”的样式。要替换它吗？"}));
    // The design shows the saved style: its name is offered.
    EXPECT_EQ(dialogs.textInitials.last(), QStringLiteral("红底白字"));
    EXPECT_EQ(
        *UserStyleStore(work.file(QStringLiteral("styles.db"))).load(QStringLiteral("红底白字")), styleOf(changed));

    openGallery(redOnWhiteDesign());
    waitForPictures();
    EXPECT_EQ(gallery->picturesDrawn(), 1);
    EXPECT_TRUE(showsSomething(gallery->pictureOf(QStringLiteral("红底白字"))));
    EXPECT_NE(gallery->pictureOf(QStringLiteral("红底白字")), saved);
}

TEST_F(Gallery, RenamesAndDeletesTheSellersOwnStylesOnly)
{
    UserStyleStore store(work.file(QStringLiteral("styles.db")));
    store.save({QStringLiteral("红底"), styleOf(redOnWhiteDesign())});
    store.save({QStringLiteral("默认"), styleOf(SearchBoxSettings {})});
    openGallery();
    waitForPictures();
    const QImage picture = gallery->pictureOf(QStringLiteral("红底"));
    const int drawn = gallery->picturesDrawn();

    // A shipped style can be neither renamed nor deleted.
    select(QStringLiteral("黄色-可爱"));
    EXPECT_FALSE(galleryChild<QPushButton>("btnRename")->isEnabled());
    EXPECT_FALSE(galleryChild<QPushButton>("btnDelete")->isEnabled());
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_TRUE(dialogs.events.isEmpty());

    // A rename keeps the style's place and picture; a shipped style's name or
    // a cancel changes nothing.
    select(QStringLiteral("红底"));
    dialogs.textAnswers = {QStringLiteral("红色-火爆"), QString(), QStringLiteral("深红")};
    galleryChild<QPushButton>("btnRename")->click();
    EXPECT_EQ(dialogs.errors(), QStringList {QStringLiteral("\"红色-火爆\" is the name of a shipped style.")});
    QTest::keyClick(list(), Qt::Key_F2);
    galleryChild<QPushButton>("btnRename")->click();
    EXPECT_EQ(dialogs.textInitials, (QStringList {"红底", "红底", "红底"}));
    EXPECT_EQ(gallery->styleNames().mid(8), (QStringList {"深红", "默认"}));
    EXPECT_EQ(list()->currentItem()->text(), QStringLiteral("深红"));
    EXPECT_EQ(gallery->pictureOf(QStringLiteral("深红")), picture);
    EXPECT_EQ(gallery->picturesDrawn(), drawn);

    // Delete asks first: 否 keeps the style, 是 deletes it.
    dialogs.clear();
    dialogs.yesNoAnswers = {false, true};
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_EQ(ownNames(), (QStringList {"深红", "默认"}));
    galleryChild<QPushButton>("btnDelete")->click();
    EXPECT_EQ(dialogs.events, (QStringList {"ask:要删除样式“深红”吗？", "ask:要删除样式“深红”吗？"}));
    EXPECT_EQ(ownNames(), QStringList {QStringLiteral("默认")});
    EXPECT_EQ(gallery->styleNames(), shippedNames() << QStringLiteral("默认"));
    EXPECT_EQ(list()->currentItem()->text(), QStringLiteral("默认"));
}

TEST_F(Gallery, ExportsAndImportsAskingAboutEachNameTaken)
{
    const SearchBoxStyle red = styleOf(redOnWhiteDesign());
    const SearchBoxStyle plain = styleOf(SearchBoxSettings {});
    const QString file = work.file(QStringLiteral("carried.json"));
    {
        UserStyleStore store(work.file(QStringLiteral("styles.db")));
        store.save({QStringLiteral("红底"), red});
        store.save({QStringLiteral("蓝底"), red});
        openGallery();
        dialogs.saveAnswers = {file};
        galleryChild<QPushButton>("btnExport")->click();
        EXPECT_EQ(dialogs.suggestedFiles, QStringList {QStringLiteral("我的样式.json")});
        EXPECT_EQ(readStyleFile(file), (QList<NamedStyle> {{"红底", red}, {"蓝底", red}}));
        gallery.reset();
    }
    // The file carries 红底, 蓝底 and a style named like a shipped one, which
    // is kept under a new name without a question.
    writeStyleFile(file, {{"红底", red}, {"蓝底", red}, {"红色-火爆", red}, {"绿底", red}});

    struct Case {
        Dialogs::NameClashAnswer answer;
        QStringList names;
        SearchBoxStyle redAfter;
    } cases[] = {
        {Dialogs::NameClashAnswer::Replace, {"红底", "蓝底", "红色-火爆 (2)", "绿底"}, red},
        {Dialogs::NameClashAnswer::KeepBoth, {"红底", "蓝底", "红底 (2)", "蓝底 (2)", "红色-火爆 (2)", "绿底"}, plain},
        {Dialogs::NameClashAnswer::Skip, {"红底", "蓝底", "红色-火爆 (2)", "绿底"}, plain},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.answer));
        QFile::remove(work.file(QStringLiteral("styles.db")));
        UserStyleStore store(work.file(QStringLiteral("styles.db")));
        store.save({QStringLiteral("红底"), plain});
        store.save({QStringLiteral("蓝底"), plain});
        openGallery();
        dialogs.clear();
        dialogs.fileAnswers = {file};
        dialogs.nameClashAnswers = {c.answer, c.answer};
        galleryChild<QPushButton>("btnImport")->click();
        EXPECT_EQ(dialogs.events,
            (QStringList {
                "clash:你已有名为“红底”的样式。要用导入的样式替换它、两者都保留（导入的改名），还是跳过导入的这一个？",
                "clash:"
                "你已有名为“蓝底”的样式。要用导入的样式替换它、两者都保留（导入的改名），还是跳过导入的这一个？"}));
        EXPECT_EQ(ownNames(), c.names);
        EXPECT_EQ(gallery->styleNames().mid(8), c.names);
        EXPECT_EQ(*store.load(QStringLiteral("红底")), c.redAfter);
        gallery.reset();
    }

    // A file that is not a style file is reported, and nothing is stored.
    QFile broken(work.file(QStringLiteral("broken.json")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"styles\": [{\"name\": \"x\", \"edtshop\": \"y\"}]}");
    broken.close();
    const QStringList before = ownNames();
    openGallery();
    dialogs.clear();
    dialogs.fileAnswers = {broken.fileName()};
    galleryChild<QPushButton>("btnImport")->click();
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].contains(broken.fileName())) << dialogs.errors()[0].toStdString();
    EXPECT_EQ(ownNames(), before);
}

TEST_F(Gallery, ABrokenStyleDatabaseIsReportedAndTheShippedStylesStillShow)
{
    QFile broken(work.file(QStringLiteral("styles.db")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("this is no database, but a seller's file that must not be lost\n");
    broken.close();

    openGallery();
    EXPECT_EQ(gallery->styleNames(), shippedNames());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.messages.empty(); }, 5000));
    ASSERT_EQ(dialogs.errors().size(), 1);
    const QString report = dialogs.errors()[0];
    EXPECT_TRUE(report.contains(work.file(QStringLiteral("styles.db")))) << report.toStdString();
    const QStringList setAside = QDir(work.path()).entryList({QStringLiteral("styles.db.broken-*")});
    ASSERT_EQ(setAside.size(), 1);
    EXPECT_TRUE(report.contains(setAside[0])) << report.toStdString();
    EXPECT_FALSE(galleryChild<QPushButton>("btnExport")->isEnabled());

    // The next style saved starts a new database.
    dialogs.textAnswers = {QStringLiteral("新的")};
    galleryChild<QPushButton>("btnSaveStyle")->click();
    EXPECT_EQ(gallery->styleNames(), shippedNames() << QStringLiteral("新的"));
    EXPECT_EQ(dialogs.errors().size(), 1);
}

TEST_F(Gallery, SpeaksTheWindowsLanguage)
{
    installWindowTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
    window = std::make_unique<Tfrmsearch>();
    EXPECT_EQ(childOf<QPushButton>(window.get(), "btnStyleGallery")->text(), QStringLiteral("Style &Gallery..."));
    EXPECT_EQ(childOf<QAction>(window.get(), "actStyleGallery")->text(), QStringLiteral("Style &Gallery..."));
    EXPECT_EQ(childOf<QAction>(window.get(), "actSaveStyle")->text(), QStringLiteral("Save as St&yle..."));
    openGallery(SearchBoxSettings {});
    EXPECT_EQ(gallery->windowTitle(), QStringLiteral("Style Gallery"));
    EXPECT_EQ(galleryChild<QPushButton>("btnApply")->text(), QStringLiteral("&Apply"));
    EXPECT_EQ(list()->accessibleName(), QStringLiteral("Styles"));
    // Shipped styles show their display names and keep their stored ones; a
    // picture not drawn yet says so.
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("Red - Hot"));
    EXPECT_EQ(list()->item(0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Red - Hot"));
    EXPECT_EQ(gallery->styleNames(), shippedNames());
    EXPECT_EQ(
        list()->item(0)->data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Shipped style, drawing…"));
}

TEST(StylePictureCache, KeepsThePicturesUsedLast)
{
    QTemporaryDir dir;
    const StylePictureCache cache(dir.filePath(QStringLiteral("gallery-cache")));
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const auto file = [&](int n) { return dir.filePath(QStringLiteral("gallery-cache/%1.png").arg(n)); };
    // 300 pictures, the first of them used longest ago.
    const QDateTime start = QDateTime::currentDateTime().addDays(-1);
    for (int n = 0; n < 300; ++n) {
        cache.keep(QString::number(n), picture);
        QFile kept(file(n));
        ASSERT_TRUE(kept.open(QIODevice::ReadWrite));
        kept.setFileTime(start.addSecs(n), QFileDevice::FileModificationTime);
    }
    EXPECT_EQ(cache.find(QStringLiteral("0")), picture);   // used now
    cache.keep(QStringLiteral("new"), picture);
    EXPECT_TRUE(QFileInfo::exists(file(0)));
    EXPECT_FALSE(QFileInfo::exists(file(1)));
    EXPECT_TRUE(QFileInfo::exists(file(2)));
    EXPECT_EQ(QDir(cache.folder()).entryList({QStringLiteral("*.png")}).size(), 300);
    EXPECT_TRUE(cache.find(QStringLiteral("1")).isNull());

    // A file that is no picture, or a link planted under a picture's name, is
    // no picture: it is drawn again, and the new picture replaces the link.
    QFile broken(file(2));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("no PNG");
    broken.close();
    EXPECT_TRUE(cache.find(QStringLiteral("2")).isNull());
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.png"));
    ASSERT_TRUE(picture.save(elsewhere));
    ASSERT_TRUE(QFile::remove(file(3)));
    ASSERT_TRUE(QFile::link(elsewhere, file(3)));
    EXPECT_TRUE(cache.find(QStringLiteral("3")).isNull());
    QImage blue = picture;
    blue.fill(Qt::blue);
    cache.keep(QStringLiteral("3"), blue);
    EXPECT_FALSE(QFileInfo(file(3)).isSymLink());
    EXPECT_EQ(cache.find(QStringLiteral("3")).pixel(0, 0), QColor(Qt::blue).rgb());
    EXPECT_EQ(QImage(elsewhere).pixel(0, 0), QColor(Qt::red).rgb());
}

TEST(StyleSample, ThePictureKeyFollowsWhatThePictureShows)
{
    const NamedStyle red {QStringLiteral("红底"), styleOf(redOnWhiteDesign())};
    const auto key = [](const SearchBoxSettings &design, const NamedStyle &style, qreal ratio = 1) {
        const SearchBoxSettings sample = styleSampleDesign(design, style);
        return stylePictureKey(styleSamplePage(sample), styleSampleViewSize(sample), ratio);
    };
    const QString base = key({}, red);

    // The shop's own texts and the style's name are not drawn.
    SearchBoxSettings shop;
    shop.edtshop = QStringLiteral("http://another.taobao.com");
    shop.mmoreci = QStringLiteral("春装\r\n");
    shop.mmozidingyi = QStringLiteral("<img src=\"sign.jpg\">");
    shop.edttop = QStringLiteral("20");
    shop.edtleft = QStringLiteral("35");
    shop.edtchaolianjie = QStringLiteral("http://another.taobao.com/sale.htm");
    shop.cbb1 = QStringLiteral("天猫版");
    EXPECT_EQ(key(shop, red), base);
    EXPECT_EQ(key({}, {QStringLiteral("改了名"), red.style}), base);

    // The style, the area's size, where the hot words go and the screen's
    // density are.
    NamedStyle blue = red;
    blue.style.texts[QStringLiteral("edtanniubgs")] = QStringLiteral("#06c");
    SearchBoxSettings wide;
    wide.edtzdykuan = QStringLiteral("990");
    SearchBoxSettings above;
    above.rb1 = true;
    const QStringList keys = {base, key({}, blue), key(wide, red), key(above, red), key({}, red, 2)};
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());

    // The sample's hot words stand in for the shop's.
    const SearchBoxSettings sample = styleSampleDesign(shop, red);
    EXPECT_EQ(sample.mmoreci, QStringLiteral("热搜词：，新品，连衣裙，包邮"));
    EXPECT_EQ(sample.mmozidingyi, QString());
    EXPECT_EQ(sample.edtwenbenbgs, QStringLiteral("#fee"));
}

}   // namespace

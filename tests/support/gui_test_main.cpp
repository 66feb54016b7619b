// main() of the tests that drive real windows: a QApplication, a browser
// profile that lets no request leave the machine (local files, inline data,
// resources and test servers on the loopback address 127.0.0.1), and user
// settings in a temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

namespace {

class LocalOnly : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        const QString scheme = url.scheme();
        const bool local = scheme == u"file" || scheme == u"data" || scheme == u"qrc";
        const bool loopback = scheme == u"http" && url.host() == u"127.0.0.1";
        if (!local && !loopback)
            info.block(true);
    }
};

}   // namespace

int main(int argc, char **argv)
{
    // The windows are driven on Qt's offscreen platform unless the caller
    // chose another one; test discovery then needs no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The user's own settings (the recent designs) stay out of every test.
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    LocalOnly localOnly;
    QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(&localOnly);
    return RUN_ALL_TESTS();
}

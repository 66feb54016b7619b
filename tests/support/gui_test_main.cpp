// main() of the tests that drive real windows: a QApplication, and a browser
// profile that lets no request leave the machine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

namespace {

class LocalOnly : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QString scheme = info.requestUrl().scheme();
        if (scheme != u"file" && scheme != u"data" && scheme != u"qrc")
            info.block(true);
    }
};

} // namespace

int main(int argc, char **argv)
{
    // The windows are driven on Qt's offscreen platform unless the caller
    // chose another one; test discovery then needs no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    LocalOnly localOnly;
    QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(&localOnly);
    return RUN_ALL_TESTS();
}

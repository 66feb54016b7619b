#pragma once

#include <QString>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// Runs a script in the application's own world of the page the view shows,
// which works whether or not the page's scripts may run, and waits for its
// result (an invalid QVariant, and a test failure, when none comes in time).
// The answer lands in state the callback shares, so an answer that comes after
// the wait gave up writes into no finished frame.
inline QVariant runInApplicationWorld(QWebEngineView *view, const QString &script, int timeoutMs = 30000)
{
    auto answer = std::make_shared<std::optional<QVariant>>();
    view->page()->runJavaScript(
        script, QWebEngineScript::ApplicationWorld, [answer](const QVariant &value) { *answer = value; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer->has_value(); }, timeoutMs)) << script.toStdString();
    return answer->value_or(QVariant());
}

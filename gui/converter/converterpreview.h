#pragma once

#include <QWidget>

class PreviewGuard;
class QWebEngineView;

// The banner converter's preview window ("预览一下"): shows a converted code
// as the main window's preview shows the search box, by the same rules. The
// page runs none of its scripts and the view keeps to its own page file (see
// PreviewGuard); images load from anywhere. The page file goes with the
// window.
class ConverterPreview : public QWidget {
    Q_OBJECT

public:
    explicit ConverterPreview(QWidget *parent = nullptr);

    // Writes the code's preview page and shows it; throws FileError as
    // PreviewGuard::writePage does, the last page then stays.
    void showCode(const QString &code);
    // The page file shown, or the empty text before the first.
    QString pagePath() const;
    QWebEngineView *view() const { return m_view; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWebEngineView *m_view;
    PreviewGuard *m_guard;
    bool m_placed = false;   // sized and placed on its screen at the first show
};

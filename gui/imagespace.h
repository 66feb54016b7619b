#pragma once

#include <QObject>

class QLabel;
class QWebEngineView;
class QWidget;

// The image-space tab (图片空间): its browser view, made when first needed,
// shows the marketplace's image-space manager page (进入空间). When that page
// cannot be loaded (no network, the address refused or unreachable), a line
// in the tab above the view says so until a page loads.
class ImageSpace : public QObject {
    Q_OBJECT

public:
    // The view goes into the tab's layout, below the tab's other rows; the
    // status line is the tab's own label, hidden until a load fails.
    ImageSpace(QWidget *tab, QLabel *status);

    QWebEngineView *view();
    // 进入空间: loads the image-space page.
    void enter();

private:
    void showLoaded(bool ok);

    QWidget *m_tab;
    QLabel *m_status;
    QWebEngineView *m_view = nullptr;   // owned by the tab
};

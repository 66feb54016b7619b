#pragma once

#include <QSlider>

#include <functional>

// The offset sliders' control. A press on its track or a held key steps it
// again and again, and every step runs its change handler; when the handler
// fails, the error is reported once and the movement ends there: the slider
// stops repeating and stays where the error left it until the user presses
// the mouse button or a key, or turns the wheel, again.
class TrackBar : public QSlider {
public:
    explicit TrackBar(QWidget *parent = nullptr);

    // Connects the change handler, guarded like every handler; its errors are
    // reported on the owner.
    void onChange(QWidget *owner, std::function<void()> handler);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void stop();

    bool m_failed = false;   // the current movement has reported its error
};

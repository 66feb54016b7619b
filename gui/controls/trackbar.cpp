#include "gui/controls/trackbar.h"

#include "gui/apptitle.h"

#include <QKeyEvent>

TrackBar::TrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    // A further step of a movement that failed, such as a drag going on after
    // the error: undo it before the value changes, so the handler stays quiet.
    connect(this, &QAbstractSlider::actionTriggered, this, [this] {
        if (m_failed) {
            stop();
            setSliderPosition(value());
        }
    });
}

void TrackBar::onChange(QWidget *owner, std::function<void()> handler)
{
    connect(this, &QAbstractSlider::valueChanged, owner, [this, owner, handler = std::move(handler)] {
        guarded(owner, [&] {
            try {
                handler();
            } catch (...) {
                m_failed = true;
                stop();   // before the error report opens its box
                throw;
            }
        });
    });
}

void TrackBar::stop()
{
    setRepeatAction(SliderNoAction);
}

void TrackBar::mousePressEvent(QMouseEvent *event)
{
    m_failed = false;
    QSlider::mousePressEvent(event);
    // A press on the track arms its repeat after its first step has run.
    if (m_failed)
        stop();
}

void TrackBar::keyPressEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat())
        m_failed = false;
    QSlider::keyPressEvent(event);
}

void TrackBar::wheelEvent(QWheelEvent *event)
{
    m_failed = false;
    QSlider::wheelEvent(event);
}

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Keeps the screen on while active, through the desktop's org.freedesktop.ScreenSaver; released when
// inactive or gone. Where no screen saver answers, nothing happens.
class KeepAwake : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool inhibiting READ inhibiting NOTIFY inhibitingChanged)

public:
    explicit KeepAwake(QObject *parent = nullptr) : QObject(parent) {}
    ~KeepAwake() override;

    bool active() const { return m_active; }
    void setActive(bool active);
    // A cookie from the screen saver is held.
    bool inhibiting() const { return m_cookie != 0; }

signals:
    void activeChanged();
    void inhibitingChanged();

private:
    void inhibit();
    void release();

    bool m_active = false;
    bool m_waiting = false; // an Inhibit call is on its way
    uint m_cookie = 0;
};

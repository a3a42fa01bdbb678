#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

// Asks the provider's server for the account of a new playlist before it is stored. The answer is
// kept under the playlist name as key, like any account answer.
class CredentialCheck : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    using QObject::QObject;
    bool running() const { return m_running > 0; }
    // Emits finished(true) when the server accepted the account.
    Q_INVOKABLE void run(const QString &playlistKey, const QString &username, const QString &password);

signals:
    void finished(bool ok);
    void runningChanged();

private:
    QCoro::Task<> check(QString playlistKey, QString username, QString password);
    int m_running = 0;
};

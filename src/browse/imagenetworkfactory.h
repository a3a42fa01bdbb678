#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

// Gives the QML engine's image loads a persistent disk cache, so posters seen once come from disk on
// the next start, plus time-outs so a dead image host never keeps a request open forever.
class ImageNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit ImageNetworkFactory(QString cacheDirectory = {});
    QNetworkAccessManager *create(QObject *parent) override;
    static QString defaultCacheDirectory();

private:
    QString m_cacheDirectory;
};

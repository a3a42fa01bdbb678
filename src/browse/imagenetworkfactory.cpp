/*
 * Builds network managers that prefer a disk cache for GET requests. The factory settles the cache
 * directory once, and each manager it creates gets its own cache object on that directory.
 */
#include "imagenetworkfactory.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QStandardPaths>

ImageNetworkFactory::ImageNetworkFactory(QString cacheDirectory)
    : m_cacheDirectory(cacheDirectory.isEmpty() ? defaultCacheDirectory() : std::move(cacheDirectory)) {}

namespace {
// Pictures rarely change behind the same address: take them from the disk cache when present instead
// of asking the server again.
class CachingNetworkAccessManager : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    // The request arrives const, so the cache preference is set on a copy. Other operations pass
    // with their attributes unchanged.
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *data) override {
        QNetworkRequest request(original);
        if (op == GetOperation)
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
        return QNetworkAccessManager::createRequest(op, request, data);
    }
};
} // namespace

QString ImageNetworkFactory::defaultCacheDirectory() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("images"));
}

QNetworkAccessManager *ImageNetworkFactory::create(QObject *parent) {
    auto *manager = new CachingNetworkAccessManager(parent);
    // The cache is a child of the manager and is destroyed with it.
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(m_cacheDirectory);
    cache->setMaximumCacheSize(512LL * 1024 * 1024);
    manager->setCache(cache);
    // In milliseconds: a transfer that moves no data for 30 seconds is aborted.
    manager->setTransferTimeout(30000);
    // Follows redirects from http to https but not from https down to http.
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    return manager;
}

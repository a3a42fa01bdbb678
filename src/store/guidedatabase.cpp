#include "guidedatabase.h"

#include <QDir>
#include <QFileInfo>

GuideDatabase::GuideDatabase(QString filePath)
    : m_filePath(filePath.isEmpty() ? EpgStore::defaultFilePath() : std::move(filePath)) {}

GuideDatabase::~GuideDatabase() = default;

QString GuideDatabase::besideCatalogue(const QString &catalogueFilePath) {
    return QFileInfo(catalogueFilePath).dir().filePath(QStringLiteral("epg.sqlite"));
}

EpgStore &GuideDatabase::store() {
    if (m_store)
        return *m_store;
    // A guide file that cannot be opened stays unopened: every job reports the same error.
    if (m_openError)
        throw *m_openError;
    try {
        m_store = std::make_unique<EpgStore>(m_filePath);
    } catch (const DatabaseError &e) {
        m_openError = e;
        throw;
    }
    return *m_store;
}

/*
 * Keeps the table of faults that tests switch on, and looks up which of them hold for one request
 * key. Options arrive as name and text through apply(), which checks the value before it changes
 * anything, so a rejected option leaves the earlier state as it was. faultFor() then merges the
 * settings for one key with the two that hold everywhere, the global delay and the global silence.
 */
#include "faultswitches.h"

#include <QJsonArray>

namespace {
// Splits at the last '=', so a key may itself contain one. "get_series=404" gives "get_series" and
// 404; text with no '=' or with nothing before it is refused.
bool splitKeyValue(const QString &text, QString &key, int &number) {
    const qsizetype at = text.lastIndexOf(QLatin1Char('='));
    if (at <= 0)
        return false;
    bool ok = false;
    key = text.left(at).trimmed();
    number = text.mid(at + 1).trimmed().toInt(&ok);
    return ok && !key.isEmpty();
}

// An empty value counts as on, so the option can be given without one. Other texts, such as "0",
// switch it off.
bool isOn(const QString &value) {
    return value.isEmpty() || value == QLatin1String("1") || value == QLatin1String("true");
}

// A QSet has no fixed order; sorting makes the report the same from run to run.
QJsonArray sorted(const QSet<QString> &set) {
    QStringList list(set.begin(), set.end());
    list.sort();
    return QJsonArray::fromStringList(list);
}

QJsonObject numbers(const QHash<QString, int> &hash) {
    QJsonObject object;
    for (auto it = hash.begin(); it != hash.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}
} // namespace

// Each name here needs its branch in apply().
const QStringList &FaultSwitches::optionNames() {
    static const QStringList names{"fail-action", "delay-ms",      "truncate-action", "malformed-action",
                                   "drop-action", "silent-action", "silent",          "clear-action"};
    return names;
}

QString FaultSwitches::apply(const QString &option, const QString &value) {
    QString key;
    int number = 0;
    if (option == QLatin1String("fail-action")) {
        if (!splitKeyValue(value, key, number) || number < 100 || number > 599)
            return QStringLiteral("fail-action wants ACTION=STATUS, got \"%1\"").arg(value);
        m_status.insert(key, number);
    } else if (option == QLatin1String("delay-ms")) {
        // A bare number is tried first: "250" delays every key, "get_series=250" only that one.
        // "-5" fails both readings and gives the error.
        bool ok = false;
        const int global = value.toInt(&ok);
        if (ok && global >= 0)
            m_globalDelayMs = global;
        else if (splitKeyValue(value, key, number) && number >= 0)
            m_delayMs.insert(key, number);
        else
            return QStringLiteral("delay-ms wants N or ACTION=N, got \"%1\"").arg(value);
    } else if (option == QLatin1String("truncate-action")) {
        m_truncate.insert(value.trimmed());
    } else if (option == QLatin1String("malformed-action")) {
        m_malformed.insert(value.trimmed());
    } else if (option == QLatin1String("drop-action")) {
        m_drop.insert(value.trimmed());
    } else if (option == QLatin1String("silent-action")) {
        m_silent.insert(value.trimmed());
    } else if (option == QLatin1String("silent")) {
        m_silentEverywhere = isOn(value);
    } else if (option == QLatin1String("clear-action")) {
        // Clears what was set for this one key; the global delay and global silence stay.
        key = value.trimmed();
        m_status.remove(key);
        m_delayMs.remove(key);
        m_truncate.remove(key);
        m_malformed.remove(key);
        m_drop.remove(key);
        m_silent.remove(key);
    } else {
        return QStringLiteral("unknown fault option \"%1\"").arg(option);
    }
    return {};
}

void FaultSwitches::reset() {
    *this = FaultSwitches();
}

FaultSwitches::Fault FaultSwitches::faultFor(const QString &key) const {
    Fault fault;
    fault.status = m_status.value(key, 0);
    // A delay set for the key replaces the global one and is not added to it, so "get_series=0"
    // exempts that action from a global 250.
    fault.delayMs = m_delayMs.value(key, m_globalDelayMs);
    fault.truncate = m_truncate.contains(key);
    fault.malformed = m_malformed.contains(key);
    fault.drop = m_drop.contains(key);
    fault.silent = m_silentEverywhere || m_silent.contains(key);
    return fault;
}

QJsonObject FaultSwitches::toJson() const {
    return QJsonObject{{"fail-action", numbers(m_status)},        {"delay-ms", numbers(m_delayMs)},
                       {"global-delay-ms", m_globalDelayMs},      {"truncate-action", sorted(m_truncate)},
                       {"malformed-action", sorted(m_malformed)}, {"drop-action", sorted(m_drop)},
                       {"silent-action", sorted(m_silent)},       {"silent", m_silentEverywhere}};
}

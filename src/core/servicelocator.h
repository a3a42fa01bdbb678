#pragma once

#include <QHash>
#include <QString>
#include <stdexcept>
#include <typeinfo>

// Process-wide registry of singletons looked up by type. Owners register at start-up and keep
// ownership; lookups of an unregistered type fail loudly because that is a wiring bug.
class ServiceLocator {
public:
    template <typename T> static void registerSingleton(T *instance) {
        entries()[QString::fromLatin1(typeid(T).name())] = instance;
    }
    template <typename T> static void unregister() { entries().remove(QString::fromLatin1(typeid(T).name())); }
    template <typename T> static bool isRegistered() {
        return entries().contains(QString::fromLatin1(typeid(T).name()));
    }
    template <typename T> static T &get() {
        void *p = entries().value(QString::fromLatin1(typeid(T).name()));
        if (!p)
            throw std::logic_error(std::string("Service not registered: ") + typeid(T).name());
        return *static_cast<T *>(p);
    }
    static int count() { return int(entries().size()); }
    static void reset() { entries().clear(); }

private:
    static QHash<QString, void *> &entries() {
        static QHash<QString, void *> map;
        return map;
    }
};

#pragma once
// For tests of the program's D-Bus clients: a stand-in service object that
// records every call it gets as plain values (what went over the bus, with
// each variant's D-Bus type), and answers through a function the test gives.
// It is a virtual object, so that it takes any signature: a call of the
// wrong shape is recorded too, not refused by Qt before the test sees it.
// It answers on a thread of its own, so that a client may wait for the
// answer on the test's thread.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <functional>

// A variant's value with its D-Bus type.
struct Typed {
    QString signature;
    QVariant value;
};

struct StandInCall {
    QString interface;
    QString member;
    QString signature;
    QVariantList arguments; // plain: lists for arrays and structures
};

class DBusStandIn : public QDBusVirtualObject {
public:
    // The answer to a call: the reply's arguments, or an error message when
    // `error` is set.
    struct Answer {
        QVariantList arguments;
        QString error;
    };
    using Responder = std::function<Answer(const StandInCall &)>;

    explicit DBusStandIn(Responder responder)
        : m_responder(std::move(responder))
    {
        m_thread.start();
        moveToThread(&m_thread);
    }
    ~DBusStandIn() override
    {
        QThread *home = QThread::currentThread();
        QMetaObject::invokeMethod(this, [this, home] { moveToThread(home); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    QList<StandInCall> Calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    QList<StandInCall> Named(const QString &member) const
    {
        QList<StandInCall> found;
        for (const StandInCall &call : Calls())
            if (call.member == member)
                found << call;
        return found;
    }

    // Registers it on a connection under a path and a service name.
    bool Serve(QDBusConnection bus, const QString &path, const QString &service)
    {
        return bus.registerVirtualObject(path, this) && bus.registerService(service);
    }

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        StandInCall call{message.interface(), message.member(), message.signature(), {}};
        for (const QVariant &argument : message.arguments())
            call.arguments << Plain(argument);
        {
            QMutexLocker lock(&m_mutex);
            m_calls << call;
        }
        const Answer answer = m_responder(call);
        connection.send(answer.error.isEmpty() ? message.createReply(answer.arguments)
                                               : message.createErrorReply(answer.error, QStringLiteral("refused")));
        return true;
    }

    // A value as plain Qt values: arrays and structures as lists, maps as
    // maps, a variant as Typed.
    static QVariant Plain(const QVariant &value)
    {
        if (value.userType() == qMetaTypeId<QDBusVariant>()) {
            const QVariant inner = value.value<QDBusVariant>().variant();
            return QVariant::fromValue(Typed{signatureOf(inner), Plain(inner)});
        }
        if (value.userType() != qMetaTypeId<QDBusArgument>())
            return value;
        const QDBusArgument argument = value.value<QDBusArgument>();
        QVariantList items;
        switch (argument.currentType()) {
        case QDBusArgument::ArrayType:
            argument.beginArray();
            while (!argument.atEnd())
                items << Plain(argument.asVariant());
            argument.endArray();
            return items;
        case QDBusArgument::StructureType:
            argument.beginStructure();
            while (!argument.atEnd())
                items << Plain(argument.asVariant());
            argument.endStructure();
            return items;
        case QDBusArgument::MapType: {
            QVariantMap map;
            argument.beginMap();
            while (!argument.atEnd()) {
                argument.beginMapEntry();
                const QString key = Plain(argument.asVariant()).toString();
                map.insert(key, Plain(argument.asVariant()));
                argument.endMapEntry();
            }
            argument.endMap();
            return map;
        }
        default:
            return argument.asVariant();
        }
    }

private:
    static QString signatureOf(const QVariant &value)
    {
        if (value.userType() == qMetaTypeId<QDBusArgument>())
            return value.value<QDBusArgument>().currentSignature();
        switch (value.userType()) {
        case QMetaType::Bool:
            return QStringLiteral("b");
        case QMetaType::Int:
            return QStringLiteral("i");
        case QMetaType::UInt:
            return QStringLiteral("u");
        case QMetaType::LongLong:
            return QStringLiteral("x");
        case QMetaType::ULongLong:
            return QStringLiteral("t");
        case QMetaType::QString:
            return QStringLiteral("s");
        default:
            return QString::fromLatin1(value.typeName());
        }
    }

    QThread m_thread;
    Responder m_responder;
    mutable QMutex m_mutex;
    QList<StandInCall> m_calls;
};

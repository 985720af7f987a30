// SPDX-License-Identifier: MIT
// One PickColor call to the desktop portal and its answer.
#include "ui/platform/PortalColorRequest.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <optional>

namespace kolvi {

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The portal's colour: three doubles from 0 to 1. Anything else is no colour.
std::optional<QRgb> PickedColor(const QVariantMap& results) {
    const QVariant value = results.value(QStringLiteral("color"));
    if (!value.canConvert<QDBusArgument>()) {
        return std::nullopt;
    }
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)")) {
        return std::nullopt;
    }
    double channels[3] = {};
    argument.beginStructure();
    argument >> channels[0] >> channels[1] >> channels[2];
    argument.endStructure();
    int bytes[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (!(channels[i] >= 0.0 && channels[i] <= 1.0)) {
            return std::nullopt;
        }
        bytes[i] = static_cast<int>(std::lround(channels[i] * 255.0));
    }
    return qRgb(bytes[0], bytes[1], bytes[2]);
}

} // namespace

ScreenSample UnreadableScreen(ScreenUnreadable reason) {
    ScreenSample sample;
    sample.outcome = ScreenSample::Outcome::Unreadable;
    sample.reason = reason;
    return sample;
}

namespace {

ScreenSample CallFailed(const QDBusError& error) {
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::NoServer:
    case QDBusError::Disconnected:
    case QDBusError::NoReply:
    case QDBusError::Timeout:
        return UnreadableScreen(ScreenUnreadable::NoPortal);
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownObject:
        return UnreadableScreen(ScreenUnreadable::NoColorPicking);
    default:
        // The portal refused this request (not allowed, busy, ...): keep the colour.
        std::fprintf(stderr, "kolvi: the desktop portal refused to pick a colour: %s\n",
                     qPrintable(error.message()));
        return {};
    }
}

// The window that asks, as the portal names windows; empty where it has no name.
QString ParentWindow(QWidget* window) {
    if (window == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return {};
    }
    return QStringLiteral("x11:%1").arg(window->window()->winId(), 0, 16);
}

} // namespace

PortalColorRequest::PortalColorRequest(QDBusConnection bus, ScreenSampler::Done done)
    : QObject(QCoreApplication::instance()), bus_(std::move(bus)), done_(std::move(done)) {}

void PortalColorRequest::Start(QWidget* window, int serial) {
    const QString token = QStringLiteral("kolvi%1").arg(serial);
    // The portal answers on an object whose path it makes from our bus name
    // and the token; listening there before asking misses no answer.
    QString sender = bus_.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    Listen(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));

    QDBusMessage call = QDBusMessage::createMethodCall(
        PortalService, PortalPath, ScreenshotInterface, QStringLiteral("PickColor"));
    call << ParentWindow(window) << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *finished;
                if (reply.isError()) {
                    Finish(CallFailed(reply.error()));
                } else if (reply.value().path() != requestPath_) {
                    // Portals before version 0.9 choose the path themselves.
                    StopListening();
                    Listen(reply.value().path());
                }
            });
}

void PortalColorRequest::Listen(const QString& path) {
    requestPath_ = path;
    // Any sender: the portal may start only when this call activates it.
    bus_.connect(QString(), requestPath_, RequestInterface, QStringLiteral("Response"), this,
                 SLOT(Respond(uint, QVariantMap)));
}

void PortalColorRequest::StopListening() {
    bus_.disconnect(QString(), requestPath_, RequestInterface, QStringLiteral("Response"), this,
                    SLOT(Respond(uint, QVariantMap)));
}

void PortalColorRequest::Respond(uint response, const QVariantMap& results) {
    ScreenSample sample; // 1: cancelled by the user, 2: ended otherwise
    if (response == 0) {
        if (const std::optional<QRgb> color = PickedColor(results)) {
            sample.outcome = ScreenSample::Outcome::Sampled;
            sample.pixels = QImage(ScreenSampleSize, ScreenSampleSize, QImage::Format_RGB32);
            sample.pixels.fill(*color);
        }
    }
    Finish(sample);
}

void PortalColorRequest::Finish(const ScreenSample& sample) {
    StopListening();
    const ScreenSampler::Done done = std::move(done_);
    deleteLater();
    done(sample);
}

} // namespace kolvi

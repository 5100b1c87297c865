#pragma once

#include <QUrl>

// Where the demo's update feed and packages may come from: https anywhere,
// plain http only from this machine's loopback, and files on disk. A
// redirect never leads somewhere less safe than where it started.
namespace DemoFeedRules {

// The cap on a feed's size in bytes, and on a package's.
constexpr qint64 maximumFeedSize = 1024 * 1024;
constexpr qint64 maximumPackageSize = 512 * 1024 * 1024;
// How long one feed or package transfer may take, in milliseconds.
constexpr int feedTimeout = 15000;
constexpr int packageTimeout = 10 * 60 * 1000;

bool isLoopbackHost(const QString &host);
bool isAllowedUrl(const QUrl &url);
bool isAllowedRedirect(const QUrl &from, const QUrl &to);

} // namespace DemoFeedRules

#pragma once

#include "demonavigatorkind.h"

#include <QJsonArray>
#include <QVector>

class DemoSlide;

// Copied pages on the system clipboard. Each navigator recognises them in
// its own form (the on-demand one a JSON object whose "type" starts with
// "vqzslide", the other a text starting with "vqzslide"): the pages are
// written in the form of the navigator on show, rewritten when it changes,
// and read in either form. What is written is the pages' content, so they
// paste even after the copied slides were cut or deleted.
class DemoClipboard
{
public:
    static const QString type;
    static const QString prefix;

    void setForm(DemoNavigatorKind form);
    void put(const QVector<DemoSlide *> &slides);
    // The page records on the clipboard; empty when it holds no pages.
    QJsonArray pages() const;

private:
    void write(const QJsonArray &pages);

    DemoNavigatorKind m_form = DemoNavigatorKind::OnDemand;
};

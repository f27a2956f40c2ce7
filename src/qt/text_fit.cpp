/*
 * Walks a Qt Quick item tree depth first and adds one tab-separated line for each visible text
 * that does not fit. A text gets at most one line, from tests in a fixed order: truncated, larger
 * than its own box, then clipped by an ancestor. The clipping ancestors travel down the walk as a
 * stack, so a text is measured only against items above it.
 */
#include "qt/text_fit.h"

#include <QQuickItem>
#include <QRectF>

namespace qtfront {
namespace {

constexpr qreal kSlack = 1.0;  // sub-pixel layout rounding is no misfit

QString where(const QQuickItem* item) {
  QStringList names;
  // Prepending while climbing puts the outermost name first, as in "page/list/label"; unnamed
  // items are left out.
  for (const QQuickItem* p = item; p; p = p->parentItem())
    if (!p->objectName().isEmpty()) names.prepend(p->objectName());
  return names.join('/');
}

QString size(qreal w, qreal h) { return QString::number(qRound(w)) + "x" + QString::number(qRound(h)); }

// Where the text's letters lie inside its own box, after its alignment.
QRectF letters(const QQuickItem* t) {
  // Properties are read by name, so a misspelt one gives 0 here and no compile error.
  const qreal cw = t->property("contentWidth").toReal(), ch = t->property("contentHeight").toReal();
  const int h = t->property("effectiveHorizontalAlignment").toInt(), v = t->property("verticalAlignment").toInt();
  qreal x = 0, y = 0;
  // With letters 60 wide in a box of 100, x is 40 when right-aligned and 20 when centred;
  // left-aligned text keeps 0.
  if (h & Qt::AlignRight) x = t->width() - cw;
  else if (h & Qt::AlignHCenter) x = (t->width() - cw) / 2;
  if (v & Qt::AlignBottom) y = t->height() - ch;
  else if (v & Qt::AlignVCenter) y = (t->height() - ch) / 2;
  return {x, y, cw, ch};
}

void check_text(QQuickItem* t, const QList<QQuickItem*>& clippers, QStringList& out) {
  const QString text = t->property("text").toString();
  if (text.trimmed().isEmpty()) return;
  auto report = [&](const QString& why) {
    out << QString(text).replace('\n', ' ') + "\t" + why + "\t" + where(t);
  };
  if (t->property("truncated").toBool()) {
    report("cut: letters " + size(t->implicitWidth(), t->implicitHeight()) + " in " + size(t->width(), t->height()));
    return;
  }
  const QRectF own = letters(t);
  if (own.width() > t->width() + kSlack || own.height() > t->height() + kSlack) {
    report("past its box: letters " + size(own.width(), own.height()) + " in " + size(t->width(), t->height()));
    return;
  }
  const QRectF shown = t->mapRectToScene(own);
  for (const QQuickItem* c : clippers) {
    const QRectF box = c->mapRectToScene(QRectF(0, 0, c->width(), c->height()));
    if (!box.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(shown)) {
      report("clipped by " + (c->objectName().isEmpty() ? QString(c->metaObject()->className()) : c->objectName()));
      return;
    }
  }
}

void walk(QQuickItem* item, QList<QQuickItem*>& clippers, QStringList& out) {
  if (!item || !item->isVisible() || item->opacity() <= 0.01) return;
  if (item->inherits("QQuickText")) check_text(item, clippers, out);
  if (item->inherits("QQuickFlickable")) {
    // A list scrolls its rows out of sight on purpose: what lies in it answers only to clips inside.
    QList<QQuickItem*> inside;
    // `inside` starts empty, so clippers above the flickable, and the flickable itself, are not
    // tested for its rows.
    for (QQuickItem* child : item->childItems()) walk(child, inside, out);
    return;
  }
  const bool clips = item->clip();
  // Pushed after the item's own text check and popped after its children, so siblings never see
  // it.
  if (clips) clippers << item;
  for (QQuickItem* child : item->childItems()) walk(child, clippers, out);
  if (clips) clippers.removeLast();
}

}  // namespace

QStringList misfit_texts(QQuickItem* root) {
  QStringList out;
  QList<QQuickItem*> clippers;
  walk(root, clippers, out);
  return out;
}

}  // namespace qtfront

#include "forms/reading_order.h"

#include <QWidget>

#include <algorithm>

namespace ampelle {

namespace {

bool takesTab(const QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The child widgets of a container that are, or hold, controls taking Tab.
QList<QWidget *> readableChildren(const QWidget *container)
{
    QList<QWidget *> children;
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const auto inside = child->findChildren<QWidget *>();
        if (takesTab(child) || std::any_of(inside.begin(), inside.end(), [](const QWidget *w) {
                return takesTab(w) && !w->isWindow();
            }))
            children.append(child);
    }
    return children;
}

bool onOneLine(const QRect &a, const QRect &b)
{
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    return 2 * overlap > std::min(a.height(), b.height());
}

void appendInReadingOrder(const QWidget *container, QList<QWidget *> &order)
{
    QList<QWidget *> children = readableChildren(container);
    std::stable_sort(children.begin(), children.end(), [](const QWidget *a, const QWidget *b) {
        const QRect ra = a->geometry(), rb = b->geometry();
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    // Lines from the top, each started by the highest control not yet placed.
    for (qsizetype start = 0; start < children.size();) {
        const QRect first = children[start]->geometry();
        qsizetype end = start + 1;
        while (end < children.size() && onOneLine(first, children[end]->geometry()))
            ++end;
        std::stable_sort(children.begin() + start, children.begin() + end,
            [](const QWidget *a, const QWidget *b) { return a->geometry().left() < b->geometry().left(); });
        for (qsizetype i = start; i < end; ++i) {
            if (takesTab(children[i]))
                order.append(children[i]);
            else
                appendInReadingOrder(children[i], order);
        }
        start = end;
    }
}

} // namespace

QList<QWidget *> readingOrder(QWidget *top)
{
    QList<QWidget *> order;
    appendInReadingOrder(top, order);
    return order;
}

QList<QWidget *> setReadingTabOrder(QWidget *top)
{
    const QList<QWidget *> order = readingOrder(top);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    return order;
}

} // namespace ampelle

// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

class QListWidget;

// How the hint list looks to assistive technology: a list of its entries, each a list item
// named by its text, selected while it is highlighted. It is not a table: the toolkit's table
// exposure answers a row or column outside the list, or a table request sent to one of its
// entries, by dereferencing nothing, so any client could end the game with one call. Every
// request here is answered from the list as it is at that moment, whatever index it names.
class AccessibleHintList : public QAccessibleWidget {
public:
    explicit AccessibleHintList(QWidget* list);
    ~AccessibleHintList() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QListWidget* list() const;

    // One entry's interface per row asked for, kept for the list's lifetime so that a client
    // holding it never meets a deleted object; a row the list no longer has reads as invalid.
    mutable std::vector<QAccessible::Id> entries_;
};

// One entry of the hint list, by its row.
class AccessibleHintEntry : public QAccessibleInterface {
public:
    AccessibleHintEntry(QListWidget* list, int row);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    int row() const { return row_; }

private:
    QPointer<QListWidget> list_;
    const int row_;
};

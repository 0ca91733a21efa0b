#pragma once

// The application's style as the window's captions need it: menu bar titles at the bar's
// fixed height, key letters that leave their words whole, and button captions beside their
// icons under a right-to-left language.

#include <QProxyStyle>

/// The style of the menu bar and the push buttons. Every other control keeps the
/// application's own.
class TCaptionStyle : public QProxyStyle {
public:
    /// The one instance, which the application owns: a control does not own its style,
    /// and may be deleted after or before it.
    static TCaptionStyle *instance();

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    TCaptionStyle();
};

#pragma once

#include <QProxyStyle>

// The application's style with the parts that Qt sizes in fixed pixels (the
// slider's groove and handle, the check box's square) made as much larger as
// the picture, so that zoomed controls keep their proportions.
class ZoomStyle : public QProxyStyle {
  public:
    explicit ZoomStyle(double zoom);

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;

  private:
    double m_zoom;
};

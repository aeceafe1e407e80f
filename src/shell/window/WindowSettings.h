#pragma once

class QSettings;

// What the window remembers from one start of the program to the next: whether
// the menu bar and the status bar are shown, and the picture's zoom.
class WindowSettings {
  public:
    explicit WindowSettings(QSettings& settings) : m_settings(settings) {}

    // Shown, unless they were hidden when the program last ran.
    bool barsShown() const;
    void setBarsShown(bool shown);
    // Always one of the zoom steps: a remembered zoom that is none gives way
    // to the actual size.
    int zoomPercent() const;
    void setZoomPercent(int percent);

  private:
    QSettings& m_settings;
};

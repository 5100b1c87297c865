import QtQuick 2.15
import QtQuick.Controls 2.15 as C2

// A slider of whole values with a dot as wide as its share of the track.
Row {
    id: widthSlider
    property string name: ""
    property int from: 1
    property int to: 100
    property int value: 1
    property real scalefactor: 1
    signal moved(int width)

    spacing: 10 * widthSlider.scalefactor
    C2.Slider {
        id: slider
        objectName: widthSlider.name
        width: 220 * widthSlider.scalefactor
        height: 30 * widthSlider.scalefactor
        from: widthSlider.from
        to: widthSlider.to
        stepSize: 1
        value: widthSlider.value
        // Whole numbers, never text: the dialog reads them as integers.
        onMoved: widthSlider.moved(Math.round(slider.value))
    }
    Item {
        width: 30 * widthSlider.scalefactor
        height: 30 * widthSlider.scalefactor
        Rectangle {
            objectName: widthSlider.name + "Dot"
            anchors.centerIn: parent
            width: Math.max(2, 30 * widthSlider.scalefactor * slider.value / widthSlider.to)
            height: width
            radius: width / 2
            color: "#333333"
        }
    }
    Text {
        height: 30 * widthSlider.scalefactor
        verticalAlignment: Text.AlignVCenter
        text: String(Math.round(slider.value))
        font.pixelSize: 12 * widthSlider.scalefactor
        color: "#333333"
    }
}

#pragma once
// The widget layer: one Widget record per control of a screen (push buttons, check boxes, option
// buttons, sliders, drop-down openers, text and password fields, picture buttons), how a widget is
// created and linked into its screen's Tab ring, and the three hit routines that turn pointer
// events into widget states and action codes. The layer knows nothing of screens: a screen passes
// the action codes it wants for a hit, and the layer writes them into the widget and, on a
// release, into the screen's released-action variable.
//
// Coordinates are window pixels with the origin at the bottom left. The pointer positions that
// GLUT delivers count y from the top; the hit routines convert them with WindowHeight.

#include <GL/gl.h>
#include <cstdint>
#include <string>

// Kinds of control.
enum WidgetKind : int32_t {
  PushButton = 0,
  CheckBox = 1,          // Flag 0 = ticked
  OptionButton = 2,      // Flag 0 = selected
  HorizontalSlider = 3,  // knob is a vertical line at Left + OffsetX
  VerticalSlider = 5,    // knob is a horizontal line at Bottom + OffsetY
  DropDownOpener = 6,    // a press opens the screen's popup list
  TextField = 7,         // editable Caption
  PasswordField = 8,     // as TextField, shown as one "*" per character
  PictureButton = 12,    // draws Texture or AltTexture instead of a frame
};

// Interaction states.
enum WidgetState : int32_t {
  WidgetIdle = 0,
  WidgetHovered = 1,
  WidgetLeftPressed = 2,
  WidgetLeftReleased = 4,
  WidgetRightPressed = 5,
  WidgetRightReleased = 7,
  WidgetEdited = 8,
};

// The longest text a field takes unless the screen sets a smaller maximum.
inline constexpr int32_t FieldTextCapacity = 127;

struct Widget {
  int32_t Kind = PushButton;
  Widget* Identity = nullptr;  // the record's own address; what PressedWidget is compared with
  int32_t Left = 0, Right = 0;
  int32_t Bottom = 0, Top = 0;
  int32_t PointerX = 0, PointerY = 0;  // pointer (y bottom up) at the last hit
  int32_t KnobX = 0, KnobY = 0;        // a slider's knob position
  int32_t State = WidgetIdle;
  int32_t Flag = 0;                  // meaning depends on the kind
  int32_t OffsetX = 0, OffsetY = 0;  // pointer minus (Left, Bottom) at the last hit
  std::string Caption;               // at most 255 characters; a text field's text
  int32_t Action = 0;                // action code given by the last hit routine that hit it
  int32_t FieldNo = 0;               // text-field number (0 = not a numbered field)
  Widget* Next = nullptr;            // next widget of the Tab ring
  bool Focus = false;
  GLuint Texture = 0;  // picture of a picture button, shown while Flag is 0
  int32_t TextureWidth = 0, TextureHeight = 0;
  GLuint AltTexture = 0;  // shown while Flag is not 0, at the size of Texture
  int32_t AltTextureWidth = 0, AltTextureHeight = 0;

  // A password field's real text. Its Caption only ever holds one "*" per character, so editing
  // starts from this text, never from the asterisks.
  std::string SecretText;
  // The most characters the field takes (1..127). Not touched by createWidget: a screen that
  // wants a shorter field sets it after creating the widget.
  int32_t MaxLength = FieldTextCapacity;
};

// Shared state of the layer.
extern Widget* PressedWidget;    // Identity of the widget last pressed with the left button
extern int32_t MouseButtonHeld;  // 1 after a left press on a widget, 2 after a right press, 0 after a release
extern int32_t CaptionFont;      // bitmap font number of all captions (2)

// Fills in a widget; previous is the widget created before it on the same screen, or null. A
// screen closes its Tab ring by creating its first widget with its last widget as previous.
void createWidget(int32_t fieldNo, Widget& widget, int32_t kind, int32_t left, int32_t right, int32_t bottom,
                  int32_t top, int32_t state, int32_t flag, const std::string& caption, Widget* previous);

// The strict hit test: Left < x < Right and Bottom < py < Top, with py counted from the bottom.
bool widgetContains(const Widget& widget, int32_t x, int32_t py);

// Mouse button event (button 0 left, 1 middle, 2 right; buttonState 0 down, 1 up; x, y as GLUT
// gives them). On a release over the widget the release action is also written into
// releasedAction, the screen's <X>ReleasedAction. Returns whether the widget was hit.
bool handleWidgetButton(int button, int buttonState, int x, int y, Widget& widget, int32_t leftPressAction,
                        int32_t rightPressAction, int32_t leftReleaseAction, int32_t rightReleaseAction,
                        int32_t& releasedAction);

// Motion with a button held: state 2 and leftAction after a left press, else state 5 and rightAction.
bool handleWidgetDrag(int x, int y, Widget& widget, int32_t leftAction, int32_t rightAction);

// Motion with no button held: state 1 and hoverAction.
bool handleWidgetHover(int x, int y, Widget& widget, int32_t hoverAction);

// Whether the widget is a text or password field.
inline bool isTextField(const Widget& widget) { return widget.Kind == TextField || widget.Kind == PasswordField; }

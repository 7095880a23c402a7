/*
 * Checks the source lines that appear and vanish when Image and ButtonImage objects are given
 * picture files: the variable in a Global line, the decoder call, the CatchImage line and the
 * label with its IncludeBinary. setImageFile and removeEmbeddedImage are not told which object is
 * meant, so a test makes the object's line current first, then compares the text of the list or a
 * part of it. A RecordingToolkit stands in for real pictures: its maps say which files there are,
 * and its transcript holds the calls in order. The parameterised test at the end goes through
 * Project instead, saving and reopening a file to see that the picture numbers hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/codegen/fonts_images.h"
#include "core/codegen/object_line.h"
#include "core/design/project.h"
#include "core/model/design_model.h"
#include "support/line_texts.h"
#include "support/model_builder.h"
#include "support/model_compare.h"
#include "support/recording_toolkit.h"

namespace fw {
namespace {

using Texts = std::vector<std::string>;

// Compares whole lines, leading blanks included, so counting "Image1:" passes over "Image12:" as
// well as an indented label.
int countOf(const Texts& t, const std::string& s) { return int(std::count(t.begin(), t.end(), s)); }
// Starting rfind at 0 allows a match at the first character and nowhere else, so a line that holds
// the prefix further in is not counted.
int countStarting(const Texts& t, const std::string& prefix) {
    return int(std::count_if(t.begin(), t.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
}

// A #KX_Any project embedding pictures, with two Image objects and a
// ButtonImage on window 1, all showing the placeholder picture.
struct ImageProject : ::testing::Test {
    DesignModel m;
    test::RecordingToolkit tk;
    // The tests keep these iterators while lines are inserted above them and neighbours are
    // erased, so they rely on the line list leaving iterators to the remaining lines valid.
    DesignModel::LineIter image0, image1, button;

    void SetUp() override {
        m.options.includeBinaryBitmaps = 1;
        m.currentWindowNumber = 1;
        // The ids stay 0 here; loading hands out the real ones, 100 for the first picture and 101
        // for the second, and the tests compare against those.
        tk.pictures["pics/a.png"] = Picture{0, 32, 24};
        tk.pictures["pics/b.PNG"] = Picture{0, 48, 40};
        tk.pictures["pics/c.bmp"] = Picture{0, 16, 16};
        tk.pictures["pics/d.jpg"] = Picture{0, 64, 64};
        // Five lines stand before the first object, so Image_0 starts at index 5 counted from 0.
        // The numbers after previewNeeded in the transcripts depend on this.
        test::appendTexts(m, {"", "Global Window_0, Image_0, Image_1, ButtonImage_0", "", "Procedure Open_Window_0()", ""});
        image0 = add(GadgetKind::Image, "Image_0", 1);
        image1 = add(GadgetKind::Image, "Image_1", 2);
        button = add(GadgetKind::ButtonImage, "ButtonImage_0", 3);
        test::appendTexts(m, {"", "EndProcedure", "", "Open_Window_0()"});
        m.lines.setCurrent(image0);
    }

    // Appends a picture object and renders its line. The picture number travels in maximum and
    // ends up in names such as Image1, while minimum holds the id of the loaded picture. The size
    // of 100 by 50 differs from every picture registered in SetUp, so a test can see whether the
    // object took over the picture's size.
    DesignModel::LineIter add(GadgetKind kind, const std::string& name, int32_t number) {
        DesignLine l = test::object(kind, 1, name);
        l.useAny = 1;
        l.indent = "  ";
        l.x = 10;
        l.y = 10;
        l.width = 100;
        l.height = 50;
        l.maximum = number;
        // The placeholder's id marks an object without a picture of its own; its line is rendered
        // with 0 where ImageID(...) would stand.
        l.minimum = tk.placeholderPicture().id;
        auto it = m.lines.append(l);
        renderObjectLine(m, tk);
        return it;
    }

    // The object has to become current before the call, which works on the current line. The
    // toolkit goes in twice, once to load pictures and once as the listener, so loads and
    // notifications share one transcript. A true result means that the object takes files, not
    // that a picture was loaded: it is expected for missing files too.
    void set(DesignModel::LineIter object, const std::string& file) {
        m.lines.setCurrent(object);
        EXPECT_TRUE(setImageFile(m, file, tk, &tk));
    }
};

TEST_F(ImageProject, FirstEmbeddedPictureWritesItsLinesAboveTheFirstProcedure) {
    set(image0, "pics/a.png");
    EXPECT_EQ(test::lineTexts(m), (Texts{
                                      "",
                                      "Global Window_0, Image_0, Image_1, ButtonImage_0, Image1",
                                      "",
                                      "UsePNGImageDecoder()",
                                      "",
                                      "Image1= CatchImage(#KX_Any, ?Image1)",
                                      "",
                                      "DataSection",
                                      "Image1:",
                                      "  IncludeBinary \"pics/a.png\"",
                                      "EndDataSection",
                                      "",
                                      "Procedure Open_Window_0()",
                                      "",
                                      "  Image_0 = ImageGadget(#KX_Any, 10, 10, 32, 24, ImageID(Image1))",
                                      "  Image_1 = ImageGadget(#KX_Any, 10, 10, 100, 50, 0)",
                                      "  ButtonImage_0 = ButtonImageGadget(#KX_Any, 10, 10, 100, 50, 0)",
                                      "",
                                      "EndProcedure",
                                      "",
                                      "Open_Window_0()",
                                  }));
    // The first picture loaded gets id 100, and it replaces the placeholder's id.
    EXPECT_EQ(image0->minimum, 100);
    EXPECT_EQ(image0->includeBinary, 1);
    // Nine lines were inserted above the object, yet the current line must still be the object and
    // not one of the new lines.
    EXPECT_EQ(m.lines.current(), image0);
    // The order matters: the picture is loaded before any line changes, and the preview is asked
    // for once the lines are in place. Its number is the object's new index, 5 + 9 inserted lines
    // = 14.
    EXPECT_EQ(tk.transcript, (Texts{"loadPicture pics/a.png", "linesChanged", "previewNeeded 14", "objectTreeChanged"}));
}

TEST_F(ImageProject, LaterPicturesJoinTheSectionInCreationOrder) {
    set(image0, "pics/a.png");
    set(image1, "pics/d.jpg");
    const Texts t = test::lineTexts(m);
    // The slice takes indices 1 to 16, from the Global line to EndDataSection. Variables,
    // CatchImage lines and labels follow the order in which the pictures were added, but the newer
    // decoder line goes above the older one, and the second variable gets a Global line of its
    // own.
    EXPECT_EQ(Texts(t.begin() + 1, t.begin() + 17), (Texts{
                                                         "Global Window_0, Image_0, Image_1, ButtonImage_0, Image1",
                                                         "Global Image2",
                                                         "",
                                                         "UseJPEGImageDecoder()",
                                                         "",
                                                         "UsePNGImageDecoder()",
                                                         "",
                                                         "Image1= CatchImage(#KX_Any, ?Image1)",
                                                         "Image2= CatchImage(#KX_Any, ?Image2)",
                                                         "",
                                                         "DataSection",
                                                         "Image1:",
                                                         "  IncludeBinary \"pics/a.png\"",
                                                         "Image2:",
                                                         "  IncludeBinary \"pics/d.jpg\"",
                                                         "EndDataSection",
                                                     }));
}

TEST_F(ImageProject, SharedPictureIsRemovedOnlyWithItsLastUser) {
    set(image0, "pics/a.png");
    // Taken while one object shows the picture, to prove below that a second user adds no lines.
    const Texts withOne = test::lineTexts(m);
    tk.transcript.clear();
    set(image1, "pics/a.png");
    // Image_1 gives up its own number 2 for the 1 of the object that already shows this file, so
    // both lines refer to the variable Image1.
    EXPECT_EQ(image1->maximum, 1);
    EXPECT_EQ(image1->minimum, image0->minimum);
    EXPECT_EQ(image1->text, "  Image_1 = ImageGadget(#KX_Any, 10, 10, 32, 24, ImageID(Image1))");
    // The id is taken over from the first user, so the file is not loaded a second time.
    EXPECT_FALSE(tk.saw("loadPicture pics/a.png"));
    Texts now = test::lineTexts(m);
    // Index 15 is Image_1, right below Image_0 at 14. Copying the old text over it leaves any
    // other difference to fail the comparison.
    now[15] = withOne[15];  // only Image_1's own line differs
    EXPECT_EQ(now, withOne);

    // Deleting the first user leaves the lines to the second.
    m.lines.setCurrent(image0);
    // False means that nothing was removed, because Image_1 still refers to Image1.
    EXPECT_FALSE(removeEmbeddedImage(m));
    m.lines.erase(image0);
    m.lines.setCurrent(image1);
    // With Image_0 erased this is the last user, so the variable, the CatchImage line, the label
    // and its IncludeBinary go.
    EXPECT_TRUE(removeEmbeddedImage(m));
    const Texts t = test::lineTexts(m);
    // What is not tied to a single picture stays: the decoder line and the now empty DataSection.
    // The two blank lines in a row are those that stood around the CatchImage line.
    EXPECT_EQ(Texts(t.begin(), t.begin() + 10), (Texts{
                                                   "",
                                                   "Global Window_0, Image_0, Image_1, ButtonImage_0",
                                                   "",
                                                   "UsePNGImageDecoder()",
                                                   "",
                                                   "",
                                                   "DataSection",
                                                   "EndDataSection",
                                                   "",
                                                   "Procedure Open_Window_0()",
                                               }));
}

TEST_F(ImageProject, StillNeededAfterTheProjectStoppedEmbedding) {
    set(image0, "pics/a.png");
    set(image1, "pics/a.png");
    m.options.includeBinaryBitmaps = 0;
    m.lines.setCurrent(image0);
    // The search for other users must not depend on the project option: Image_1 still shows the
    // embedded picture although new pictures would now be loaded by name. Removing the lines here
    // would leave its ImageID(Image1) without a picture.
    EXPECT_FALSE(removeEmbeddedImage(m));
    EXPECT_EQ(countOf(test::lineTexts(m), "Image1:"), 1);
}

TEST_F(ImageProject, NewFileForASharedPictureTakesAFreshNumber) {
    set(image0, "pics/a.png");
    set(image1, "pics/a.png");
    tk.transcript.clear();
    set(image1, "pics/b.PNG");
    // Image_1 cannot keep number 1, which Image_0 still uses. The numbers in use are 1, 1 and 3,
    // so the next is 4; the gap at 2 is not filled.
    EXPECT_EQ(image1->maximum, 4);  // one more than the ButtonImage's 3
    EXPECT_EQ(image0->maximum, 1);
    const Texts t = test::lineTexts(m);
    EXPECT_EQ(countOf(t, "Image1:"), 1);
    EXPECT_EQ(countOf(t, "Image4:"), 1);
    EXPECT_EQ(countOf(t, "  IncludeBinary \"pics/b.PNG\""), 1);
    // Both files are PNG, one with its extension in capitals, and they share a single decoder
    // line.
    EXPECT_EQ(countStarting(t, "UsePNGImageDecoder()"), 1);
    // Picture 100 is still shown by Image_0, so it must not be released when Image_1 moves on.
    EXPECT_FALSE(tk.saw("releasePicture 100"));
}

TEST_F(ImageProject, NewFileForAnOwnPictureReleasesItAndReusesTheNumber) {
    set(image0, "pics/a.png");
    set(image0, "pics/c.bmp");
    // No other object shows picture 100, so replacing it releases it.
    EXPECT_TRUE(tk.saw("releasePicture 100"));
    // The old lines are removed before the new ones are written, which frees number 1 for the new
    // picture. Taking the next number instead would give 4, as the others hold 2 and 3.
    EXPECT_EQ(image0->maximum, 1);
    EXPECT_EQ(image0->minimum, 101);
    const Texts t = test::lineTexts(m);
    EXPECT_EQ(countOf(t, "Image1:"), 1);
    EXPECT_EQ(countOf(t, "  IncludeBinary \"pics/a.png\""), 0);
    EXPECT_EQ(countOf(t, "  IncludeBinary \"pics/c.bmp\""), 1);
    // The variable must appear once in the Global line: neither left out after the removal nor
    // added a second time.
    EXPECT_EQ(countOf(t, "Global Window_0, Image_0, Image_1, ButtonImage_0, Image1"), 1);
    EXPECT_EQ(countStarting(t, "Image1= CatchImage"), 1);
}

// Typing a path passes through names that are no file: they only change the
// caption. The lines of the picture shown before must still go cleanly.
TEST_F(ImageProject, TypedPathReplacesTheEmbeddedPictureCleanly) {
    set(image0, "pics/a.png");
    const Texts embedded = test::lineTexts(m);
    set(image0, "pics/");
    EXPECT_EQ(image0->caption, "pics/");
    // The caption now says "pics/" while the embedded lines still name pics/a.png. The next change
    // therefore cannot rely on the caption to find the IncludeBinary line it has to remove.
    EXPECT_EQ(test::lineTexts(m), embedded);
    set(image0, "pics/c.bmp");
    const Texts t = test::lineTexts(m);
    EXPECT_EQ(countOf(t, "Image1:"), 1);
    // Counting by prefix catches a leftover IncludeBinary of either file, whatever path it names.
    EXPECT_EQ(countStarting(t, "  IncludeBinary"), 1);
    EXPECT_EQ(countOf(t, "Global Window_0, Image_0, Image_1, ButtonImage_0, Image1"), 1);
}

TEST_F(ImageProject, MissingOrEmptyFileOnlyChangesTheCaption) {
    // A size of 0 makes the file present but empty; pics/none.png is in neither map and so is
    // missing altogether.
    tk.fileSizes["pics/empty.png"] = 0;
    for (const char* file : {"pics/none.png", "pics/empty.png"}) {
        const Texts before = test::lineTexts(m);
        tk.transcript.clear();
        set(image0, file);
        EXPECT_EQ(image0->caption, file);
        EXPECT_EQ(test::lineTexts(m), before) << file;
        // No loadPicture entry shows that such a file is turned down before any attempt to load
        // it. The object tree is still told, since the caption changed.
        EXPECT_EQ(tk.transcript, (Texts{"objectTreeChanged"})) << file;
    }
}

TEST_F(ImageProject, FileThatDoesNotLoadIsLoadedByName) {
    // The file has a size but no entry in pictures, so it passes the check for empty files and
    // then fails to load.
    tk.fileSizes["pics/broken.png"] = 10;
    const std::size_t count = m.lines.size();
    set(image0, "pics/broken.png");
    EXPECT_EQ(image0->minimum, tk.placeholderPicture().id);
    EXPECT_EQ(image0->includeBinary, 0);
    // Embedding is on, but a picture that cannot be loaded falls back to LoadImage with the
    // object's own number 1. The size stays 100 by 50, as there is no picture to take one from.
    EXPECT_EQ(image0->text, "  Image_0 = ImageGadget(#KX_Any, 10, 10, 100, 50, LoadImage(1, \"pics/broken.png\"))");
    // The fallback inserts nothing, not even a decoder line for the .png name.
    EXPECT_EQ(m.lines.size(), count);
    EXPECT_TRUE(tk.saw("previewNeeded 5"));
}

TEST_F(ImageProject, WithoutEmbeddingThePictureIsLoadedByName) {
    m.options.includeBinaryBitmaps = 0;
    set(button, "pics/a.png");
    // The 3 is the button's picture number. The button keeps its 100 by 50 although the picture is
    // 32 by 24.
    EXPECT_EQ(button->text, "  ButtonImage_0 = ButtonImageGadget(#KX_Any, 10, 10, 100, 50, LoadImage(3, \"pics/a.png\"))");
    const Texts t = test::lineTexts(m);
    // LoadImage needs the PNG decoder just as an embedded picture does, so this line is written
    // even without a data section.
    EXPECT_EQ(countOf(t, "UsePNGImageDecoder()"), 1);
    EXPECT_EQ(countStarting(t, "DataSection"), 0);
    // No variable joins the Global line, because the picture is used by number and not through
    // ImageID(Image3).
    EXPECT_EQ(t[1], "Global Window_0, Image_0, Image_1, ButtonImage_0");
}

TEST_F(ImageProject, OnlyImageAndButtonImageObjectsTakeFiles) {
    DesignLine text = test::object(GadgetKind::Text, 1, "Text_0");
    m.lines.setCurrent(m.lines.append(text));
    EXPECT_FALSE(setImageFile(m, "pics/a.png", tk, &tk));
    // The object's kind is checked first: an empty transcript means that the file was not loaded
    // and the listener heard nothing.
    EXPECT_TRUE(tk.transcript.empty());
}

// Objects named by constants leave the file without a Global line to extend. CatchImage still gets
// #KX_Any and returns its number into Image1, so a new Global line is made for it.
TEST(EmbeddedImage, ConstantProjectStillDeclaresTheVariable) {
    DesignModel m;
    test::RecordingToolkit tk;
    m.options.includeBinaryBitmaps = 1;
    tk.pictures["x.bmp"] = Picture{0, 8, 8};
    test::appendTexts(m, {"", "Enumeration", "  #Window_0", "EndEnumeration", "", "Enumeration", "  #Image_0",
                          "EndEnumeration", "", "Procedure Open_Window_0()"});
    DesignLine l = test::object(GadgetKind::Image, 1, "#Image_0");
    l.maximum = 1;
    m.lines.setCurrent(m.lines.append(l));
    // No listener is passed here, so the call has to manage without one.
    setImageFile(m, "x.bmp", tk);
    EXPECT_EQ(test::lineTexts(m), (Texts{
                                      "",
                                      "Enumeration",
                                      "  #Window_0",
                                      "EndEnumeration",
                                      "",
                                      "Enumeration",
                                      "  #Image_0",
                                      "EndEnumeration",
                                      "",
                                      "Global Image1",
                                      "",
                                      "Image1= CatchImage(#KX_Any, ?Image1)",
                                      "",
                                      "DataSection",
                                      "Image1:",
                                      "  IncludeBinary \"x.bmp\"",
                                      "EndDataSection",
                                      "",
                                      "Procedure Open_Window_0()",
                                      "ImageGadget(#Image_0, 0, 0, 8, 8, ImageID(Image1))",
                                  }));
}

// Image1's lines must not take those of Image12 along.
TEST(EmbeddedImage, RemovalMatchesTheWholeVariableName) {
    DesignModel m;
    m.options.includeBinaryBitmaps = 1;
    // Image12 stands before Image1 in the CatchImage lines and in the data section, so a search
    // that stops at the first name starting with "Image1" would take the wrong lines.
    test::appendTexts(m, {"Global Image1, Image12", "Image12= CatchImage(#KX_Any, ?Image12)",
                          "Image1= CatchImage(#KX_Any, ?Image1)", "DataSection", "Image12:",
                          "  IncludeBinary \"b.png\"", "Image1:", "  IncludeBinary \"a.png\"", "EndDataSection"});
    DesignLine l = test::object(GadgetKind::ButtonImage, 1, "B");
    l.caption = "a.png";
    l.includeBinary = 1;
    l.maximum = 1;
    l.text = "B = ButtonImageGadget(#KX_Any, 0, 0, 9, 9, ImageID(Image1))";
    m.lines.setCurrent(m.lines.append(l));
    EXPECT_TRUE(removeEmbeddedImage(m));
    // Taking the first name out of the Global line must take its comma along. The DataSection
    // still serves Image12, and the object's own line keeps its text, as rewriting it is not part
    // of the removal.
    EXPECT_EQ(test::lineTexts(m), (Texts{"Global Image12", "Image12= CatchImage(#KX_Any, ?Image12)", "DataSection",
                                         "Image12:", "  IncludeBinary \"b.png\"", "EndDataSection", l.text}));
}

TEST(EmbeddedImage, ObjectThatLoadsByNameHasNothingToRemove) {
    DesignModel m;
    // This line belongs to a variable that merely shares the number of the object below. Number 1
    // alone must not be enough to have it removed.
    test::appendTexts(m, {"Image1= CatchImage(#KX_Any, ?Image1)"});
    DesignLine l = test::object(GadgetKind::Image, 1, "I");
    l.maximum = 1;
    l.text = "I = ImageGadget(#KX_Any, 0, 0, 9, 9, LoadImage(1, \"a.png\"))";
    m.lines.setCurrent(m.lines.append(l));
    EXPECT_FALSE(removeEmbeddedImage(m));
    EXPECT_EQ(m.lines.size(), 2u);
}

TEST(DecoderLines, OncePerTypeAboveTheFirstProcedure) {
    struct Case {
        const char* situation;
        const char* file;
        // Holds for two things at once: the value returned and whether the listener hears of
        // changed lines.
        bool added;
    } cases[] = {
        {"png-in-capitals", "A.PNG", true}, {"second-png", "b.png", false}, {"bitmap", "c.bmp", false},
        {"jpeg-spelled-out", "d.jpeg", false}, {"jpg", "e.Jpg", true},    {"short-name", "pn", false},
    };
    DesignModel m;
    test::RecordingToolkit tk;
    test::appendTexts(m, {"Global Window_0", "", "Procedure Open_Window_0()"});
    // The cases share one model and build on each other: "b.png" adds nothing because "A.PNG"
    // already did. "d.jpeg" comes before "e.Jpg", so its false cannot come from a JPEG line
    // already there. "pn" is shorter than an extension and must not be read past its start.
    for (const Case& c : cases) {
        tk.transcript.clear();
        EXPECT_EQ(addDecoderLine(m, c.file, &tk), c.added) << c.situation;
        EXPECT_EQ(tk.saw("linesChanged"), c.added) << c.situation;
    }
    EXPECT_EQ(test::lineTexts(m), (Texts{"Global Window_0", "", "UseJPEGImageDecoder()", "", "UsePNGImageDecoder()",
                                         "", "Procedure Open_Window_0()"}));
}

TEST(ImageNumbers, OneMoreThanTheHighestOfAnyPictureObject) {
    DesignModel m;
    // Without any picture object the count starts at 1.
    EXPECT_EQ(nextImageNumber(m), 1);
    DesignLine a = test::object(GadgetKind::Image, 1, "A");
    a.maximum = 4;
    m.lines.append(a);
    DesignLine b = test::object(GadgetKind::ButtonImage, 1, "B");
    b.maximum = 7;
    m.lines.append(b);
    DesignLine spin = test::object(GadgetKind::Spin, 1, "S");
    // A Spin uses maximum for something other than a picture number. Counting it would give 101
    // instead of 7 + 1 = 8.
    spin.maximum = 100;
    m.lines.append(spin);
    EXPECT_EQ(nextImageNumber(m), 8);
}

// A label the file keeps without an object (its gadget deleted by hand)
// still names a picture: reading gives ImageID(Image1) the picture of the
// last "Image1:" label, so a picture the designer embeds must not take that
// number, whether the object is new or loaded its picture by name under it.
struct LabelledNumberCase {
    const char* situation;
    const char* objectLine;  // "" draws a new Image object instead
};

class NewPictureNumber : public ::testing::TestWithParam<LabelledNumberCase> {};

TEST_P(NewPictureNumber, IsNoneALabelOfTheFileHolds) {
    // The label Image1 has no object referring to it by ImageID, and FW_IncludeBinaryBitmaps = 1
    // turns embedding on. The case's object line goes between OpenWindow and Endif.
    const std::string file = std::string("Procedure Open_Window_0()\r\n"
                                         "  If OpenWindow(#Window_0, 5, 5, 400, 200, \"W\", 0)\r\n") +
                             GetParam().objectLine +
                             "  Endif\r\n"
                             "EndProcedure\r\n"
                             "DataSection\r\n"
                             "Image1:\r\n"
                             "  IncludeBinary \"images/open.bmp\"\r\n"
                             "EndDataSection\r\n"
                             "; IDE Options = Korvex Formwright v4.30 Alpha 17 build 1621\r\n"
                             "; FW_UseKX_Any = 0\r\n"
                             "; FW_IncludeBinaryBitmaps = 1\r\n"
                             "; FW_IncludeXPskins = 0\r\n";
    test::RecordingToolkit tk;
    tk.pictures["a.png"] = Picture{0, 32, 32};
    Project project(tk, tk);
    project.openBytes(file);
    std::optional<Project::Line> image;
    for (auto it = project.model().lines.begin(); it != project.model().lines.end(); ++it)
        if (it->isObject && it->kind == GadgetKind::Image) image = it;
    // Only the case with an empty object line gets here; the other one uses the Image read from
    // the file.
    if (!image) image = project.drawObject({.kind = GadgetKind::Image, .x = 10, .y = 10, .width = 32, .height = 32});
    ASSERT_TRUE(image);
    ASSERT_TRUE(project.setImage(*image, "a.png"));
    EXPECT_EQ((*image)->includeBinary, 1);
    // Number 1 belongs to the label in the file. Taking it would give the file two Image1 labels.
    EXPECT_NE((*image)->maximum, 1);
    test::RecordingToolkit again;
    // The second project gets a recorder of its own with the same pictures, so reopening has to
    // rebuild the design from the saved bytes alone.
    again.pictures = tk.pictures;
    Project reopened(again, again);
    reopened.openBytes(project.fileBytes());
    // An empty string means that the two models do not differ.
    EXPECT_EQ(test::designDifference(project.model(), reopened.model()), "");
}

INSTANTIATE_TEST_SUITE_P(
    ImageNumbers, NewPictureNumber,
    ::testing::Values(LabelledNumberCase{"new-image", ""},
                      LabelledNumberCase{"image-loaded-by-name-under-the-number",
                                         "    ImageGadget(#Image_0, 10, 10, 32, 32, LoadImage(1, \"old.png\"))\r\n"}),
    [](const auto& testInfo) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the dashes
        // have to go.
        std::string name = testInfo.param.situation;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

}  // namespace
}  // namespace fw

"""Places and names that the end-to-end tests of the narrated introduction share: where the lesson
choice's "Introduction" and the introduction's ">>" and "Quit" are, and the chapters in order, as
the trace's progress lines name them."""

INTRODUCTION = (90, 144)         # on the lesson choice screen
NEXT_CHAPTER = (1095, 59)        # ">>"
QUIT_INTRODUCTION = (1069, 37)   # "Quit"

CHAPTERS = ["Welcome", "Test Program Overview", "TestDescription", "LoggingAndFeedback",
            "EmphasizingRelativeness", "StatsSummery", "TestContinuation", "AquiringEffort", "FirstSteps",
            "SmallerGridSensitivities", "ScoreCalculation", "EstimationOfRelativePitchSense",
            "RelativePitchAbilityDetermination", "UsingSinusWaves", "ZelvaroErrorEncouraging",
            "ZelvaroDistanceForcing", "VeskonIdentifyGridDistance", "VeskonTestEasyTest",
            "ZelvaroOctaveSelection", "ZelvaroFixedReference", "ZelvaroTimeLine", "ZelvaroGridLayout"]

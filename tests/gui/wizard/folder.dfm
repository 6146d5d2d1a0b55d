object FolderPage: TPoolTemplate
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Destination'
  ClientHeight = 121
  ClientWidth = 377
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object AnswerLabel: TLabel
    Left = 16
    Top = 12
    Width = 345
    Height = 13
    AutoSize = False
    Caption = 'Last answer: $WIZARD$'
  end
  object TargetEdit: TEdit
    Left = 16
    Top = 36
    Width = 264
    Height = 21
    Tag = 2
    Hint = 'TARGETDIR'
    TabOrder = 0
  end
  object BrowseButton: TButton
    Left = 286
    Top = 34
    Width = 75
    Height = 25
    Caption = 'B&rowse...'
    Tag = 4
    TabOrder = 1
  end
  object BackButton: TButton
    Left = 124
    Top = 80
    Width = 75
    Height = 25
    Caption = '< &Back'
    Tag = 2
    TabOrder = 2
  end
  object NextButton: TButton
    Left = 206
    Top = 80
    Width = 75
    Height = 25
    Caption = '&Next >'
    Tag = 1
    TabOrder = 3
    Default = True
  end
  object CancelButton: TButton
    Left = 286
    Top = 80
    Width = 75
    Height = 25
    Caption = 'Cancel'
    Tag = 3
    TabOrder = 4
    Cancel = True
  end
end

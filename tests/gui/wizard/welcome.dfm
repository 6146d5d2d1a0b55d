object WelcomePage: TPoolTemplate
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Welcome to $TITLE$'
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
  object Heading: TLabel
    Left = 16
    Top = 40
    Width = 345
    Height = 13
    AutoSize = False
    Caption = 'This wizard installs $TITLE$ on your computer.'
  end
  object NextButton: TButton
    Left = 206
    Top = 80
    Width = 75
    Height = 25
    Caption = '&Next >'
    Tag = 1
    TabOrder = 0
    Default = True
  end
  object CancelButton: TButton
    Left = 286
    Top = 80
    Width = 75
    Height = 25
    Caption = 'Cancel'
    Tag = 3
    TabOrder = 1
    Cancel = True
  end
end
